#pragma once

#include <istream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

/// JSON that comes from outside the game: the web, and files that anyone may have written. Nothing read here
/// nests deeper than the game can write out again, and what is logged of it fits on one short line.
namespace Platform::OutsideJson {

/// Deeper than anything the game or its services ever send, and shallow enough to walk on any stack.
inline constexpr int MaxDepth = 64;

struct Read {
    /// Discarded when the text cannot be used.
    nlohmann::json value = nlohmann::json::value_t::discarded;
    /// Why not, when it cannot.
    std::string problem;

    bool ok() const { return !value.is_discarded(); }
};

Read Parse(std::string_view text);
Read Parse(std::istream& in);

/// As much of `text` as a log line should show: at most `length` characters, on one line.
std::string Excerpt(std::string_view text, size_t length = 80);

}  // namespace Platform::OutsideJson
