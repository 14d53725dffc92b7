#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

struct FormatArgument {
    template <std::integral T>
    explicit FormatArgument(T number) : value(static_cast<int64_t>(number)) {}
    explicit FormatArgument(double number) : value(number) {}
    explicit FormatArgument(std::string_view text) : value(text) {}

    std::variant<int64_t, double, std::string_view> value;
};

/// Writes numbers and upper case the way one language does.
class Formatter {
public:
    /// `locale` is an ICU name such as "pt_BR".
    explicit Formatter(const std::string& locale);
    ~Formatter();

    /// Replaces "{index}" and "{index:format}"; "{{" and "}}" are braces. The formats are "D2" (whole, padded
    /// with zeros), "N2" (grouped, that many decimals), "F2" (the same ungrouped), "0.00" and "0%".
    /// A pattern with a bad placeholder comes back as it stands.
    std::string Fill(std::string_view pattern, std::initializer_list<FormatArgument> arguments) const;
    std::string Upper(std::string_view text) const;

private:
    struct Icu;

    std::optional<std::string> Placeholder(std::string_view inside,
                                           std::initializer_list<FormatArgument> arguments) const;

    std::unique_ptr<Icu> icu;
};

}  // namespace Engine
