/*
 * Fills numbered placeholders in a pattern and upper-cases text by the rules of one ICU locale.
 * Fill copies plain characters and hands what stands between two braces to Placeholder, which
 * picks the argument and has ParseStyle turn the format into a NumberStyle. That style is also the
 * key under which Icu keeps a ready formatter. A failure travels back as an empty optional, on
 * which Fill returns the whole pattern unchanged.
 */
#include "engine/text/Formatter.h"

#include <unicode/numberformatter.h>

#include <charconv>
#include <map>

namespace Engine {
namespace {

struct NumberStyle {
    int leastDigits = 1, leastDecimals = 0, mostDecimals = 0;
    bool grouped = false, percent = false;

    auto operator<=>(const NumberStyle&) const = default;
};

/// Nothing unless all of `digits` is a number below 100.
std::optional<int> SmallNumber(std::string_view digits) {
    // Unsigned, so that from_chars refuses a minus sign; empty text and trailing characters fail
    // too.
    unsigned number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size() || number > 99) return {};
    return static_cast<int>(number);
}

std::optional<NumberStyle> ParseStyle(std::string_view format) {
    // Reached for a double only, as Placeholder writes a whole number without a format itself.
    // Trailing zeros are left out: 0.5 keeps one decimal, not six.
    if (format.empty()) return NumberStyle{.mostDecimals = 6};
    if (const char kind = format[0]; kind == 'D' || kind == 'N' || kind == 'F') {
        const std::optional<int> count = format.size() > 1 ? SmallNumber(format.substr(1)) : kind == 'D' ? 1 : 2;
        if (!count) return {};
        if (kind == 'D') return NumberStyle{.leastDigits = std::max(*count, 1)};
        return NumberStyle{.leastDecimals = *count, .mostDecimals = *count, .grouped = kind == 'N'};
    }

    NumberStyle style{.leastDigits = 0, .percent = format.ends_with('%')};
    bool decimals = false;
    // A 0 is a digit that must show and a # one that may, though a # before the point changes
    // nothing. "0.0#" gives leastDigits 1, leastDecimals 1 and mostDecimals 2. A second point or
    // any other sign rejects the format.
    for (const char sign : format.substr(0, format.size() - style.percent)) {
        if (sign == '.' && !decimals) {
            decimals = true;
        } else if (sign == '0' || sign == '#') {
            (decimals ? style.leastDecimals : style.leastDigits) += sign == '0';
            style.mostDecimals += decimals;
        } else {
            return {};
        }
    }
    return style;
}

}  // namespace

struct Formatter::Icu {
    icu::Locale locale;
    /// Kept, because setting one up costs far more than using it.
    std::map<NumberStyle, icu::number::LocalizedNumberFormatter> formatters;

    const icu::number::LocalizedNumberFormatter& For(const NumberStyle& style) {
        using namespace icu::number;
        // A new style gets an empty formatter, which is then set up in place. Map entries stay
        // put, so the returned reference survives later additions.
        const auto [entry, isNew] = formatters.try_emplace(style);
        if (isNew) {
            // Scaling comes before rounding, so the decimals are those of the percentage: 0.1234
            // with "0.0%" becomes 12.34, then 12.3. Placeholder adds the sign.
            entry->second = NumberFormatter::withLocale(locale)
                                .precision(Precision::minMaxFraction(style.leastDecimals, style.mostDecimals))
                                .integerWidth(IntegerWidth::zeroFillTo(style.leastDigits))
                                .grouping(style.grouped ? UNUM_GROUPING_ON_ALIGNED : UNUM_GROUPING_OFF)
                                .scale(Scale::powerOfTen(style.percent ? 2 : 0))
                                .sign(UNUM_SIGN_NEGATIVE)  // never "-0"
                                .roundingMode(UNUM_ROUND_HALFUP);
        }
        return entry->second;
    }
};

Formatter::Formatter(const std::string& locale) : icu(new Icu{icu::Locale(locale.c_str()), {}}) {}

// Defined here because unique_ptr needs the complete Icu to destroy it.
Formatter::~Formatter() = default;

std::string Formatter::Fill(std::string_view pattern, std::initializer_list<FormatArgument> arguments) const {
    std::string result;
    for (size_t at = 0; at < pattern.size(); ++at) {
        const char sign = pattern[at];
        if (sign != '{' && sign != '}') {
            result += sign;
        } else if (pattern.substr(at + 1).starts_with(sign)) {
            result += pattern[at++];
        } else {
            const size_t close = pattern.find('}', at);
            if (sign == '}' || close == pattern.npos) return std::string(pattern);
            const std::optional<std::string> filled = Placeholder(pattern.substr(at + 1, close - at - 1), arguments);
            if (!filled) return std::string(pattern);
            result += *filled;
            at = close;
        }
    }
    return result;
}

std::optional<std::string> Formatter::Placeholder(std::string_view inside,
                                                  std::initializer_list<FormatArgument> arguments) const {
    const size_t colon = inside.find(':');
    const std::optional<int> index = SmallNumber(inside.substr(0, colon));
    const std::string_view format = colon == inside.npos ? "" : inside.substr(colon + 1);
    if (!index || *index >= std::ssize(arguments)) return {};

    const auto& value = arguments.begin()[*index].value;
    // A text ignores its format, even an invalid one.
    if (const auto* text = std::get_if<std::string_view>(&value)) return std::string(*text);
    const auto* whole = std::get_if<int64_t>(&value);
    if (whole && format.empty()) return std::to_string(*whole);

    const std::optional<NumberStyle> style = ParseStyle(format);
    if (!style) return {};
    // ICU calls do nothing once the status holds a failure, so one check after the last of them is
    // enough.
    UErrorCode status = U_ZERO_ERROR;
    const auto& formatter = icu->For(*style);
    const auto number =
        whole ? formatter.formatInt(*whole, status) : formatter.formatDouble(std::get<double>(value), status);
    std::string result;
    number.toString(status).toUTF8String(result);
    if (U_FAILURE(status)) return {};
    return style->percent ? result + '%' : result;
}

// The length can change, as "ß" becomes "SS", and the result depends on the language: Turkish
// gives "i" a dotted capital.
std::string Formatter::Upper(std::string_view text) const {
    std::string result;
    return icu::UnicodeString::fromUTF8(text).toUpper(icu->locale).toUTF8String(result);
}

}  // namespace Engine
