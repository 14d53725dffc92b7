/*
 * Splits command text into words and turns a word into a typed value, where the one-argument Parse
 * leans on the bounded one for its checks.
 */
#pragma once

#include <fmt/core.h>

#include <charconv>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/DataFile.h"

namespace Drive {

// The words are views into `text`, which has to outlive them. Runs of spaces give no empty words:
// "  a  b " yields "a" and "b".
inline std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    for (size_t from = text.find_first_not_of(' '); from != text.npos;) {
        const size_t to = text.find(' ', from);
        words.push_back(text.substr(from, to - from));
        from = text.find_first_not_of(' ', to);
    }
    return words;
}

/// Throws unless all of `text` is a number between the bounds.
template <class Number>
Number Parse(std::string_view text, Number least, Number most) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character it cannot use, so "12x" reads 12 and fails only
    // because `end` falls short.
    Engine::Require(error == std::errc() && end == text.data() + text.size() && number >= least && number <= most,
                    fmt::format("\"{}\" is not a number from {} to {}", text, least, most));
    return number;
}

/// A text, a boolean ("true", "false", "1" or "0") or a whole number.
template <class T>
T Parse(std::string_view text) {
    if constexpr (std::is_same_v<T, std::string>) {
        return std::string(text);
    } else if constexpr (std::is_same_v<T, bool>) {
        // Other words reach the bounded Parse, so "2" and "yes" throw.
        return text == "true" || (text != "false" && Parse<int>(text, 0, 1) == 1);
    } else {
        return Parse<T>(text, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
    }
}

}  // namespace Drive
