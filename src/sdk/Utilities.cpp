/*
 * Helps with reading dates, formatting numbers, and looking up or switching the game's languages.
 * ParseDateTime runs one Cursor over the text and lends it to ReadClock and ReadZone in turn; each
 * takes what it recognises, and the text counts only if the zone step reaches its end. The
 * language functions read the list afresh from languages.json on each call, while the current
 * language itself is kept by the engine's localisation.
 */
#include "sdk/Utilities.h"

#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/App.h"
#include "engine/ui/Graphic.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "sdk/Ticks.h"

namespace Zelmor::Sdk {
namespace {

struct Language {
    std::string code, name;
};

/// The game's languages in their order, as the localisation lists them.
std::vector<Language> Languages() {
    std::ifstream in(Engine::Services().resources / "data/text/languages.json");
    // Parsing is told not to throw: a missing or broken file gives a discarded value, which is no
    // array, so the list comes back empty.
    const nlohmann::json list = nlohmann::json::parse(in, nullptr, false);
    std::vector<Language> languages;
    for (const nlohmann::json& entry : list.is_array() ? list : nlohmann::json::array()) {
        // value() would throw on an entry that is no object. An entry lacking either text is left
        // out, and the rest keep their order.
        if (entry.is_object() && entry.value("locale", nlohmann::json()).is_string() &&
            entry.value("name", nlohmann::json()).is_string()) {
            languages.push_back({entry["locale"], entry["name"]});
        }
    }
    return languages;
}

/// Reads a text from left to right.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text(text) {}

    bool AtEnd() const { return text.empty(); }
    bool Take(char expected) {
        if (text.empty() || text.front() != expected) return false;
        text.remove_prefix(1);
        return true;
    }
    bool TakeAny(std::string_view characters) {
        if (text.empty() || characters.find(text.front()) == characters.npos) return false;
        text.remove_prefix(1);
        return true;
    }
    void SkipSpaces() {
        while (Take(' ')) {
        }
    }
    // `word` has to be in capitals, as only the text's letters are raised: "pm" matches "PM". A
    // mismatch consumes nothing, so another word can be tried at the same place.
    bool TakeWord(std::string_view word) {
        if (text.size() < word.size()) return false;
        for (size_t i = 0; i < word.size(); ++i) {
            if (std::toupper(static_cast<unsigned char>(text[i])) != word[i]) return false;
        }
        text.remove_prefix(word.size());
        return true;
    }
    /// Between `least` and `most` digits.
    std::optional<int> Number(size_t least, size_t most) {
        // `most` also bounds the value: the callers ask for 4 digits at most, so the int cannot
        // overflow.
        size_t count = 0;
        int value = 0;
        for (; count < most && count < text.size() && std::isdigit(static_cast<unsigned char>(text[count])); ++count) {
            value = value * 10 + (text[count] - '0');
        }
        // With too few digits the cursor stays where it was.
        if (count < least) return {};
        text.remove_prefix(count);
        return value;
    }
    void SkipDigits() {
        while (!text.empty() && std::isdigit(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    }

private:
    std::string_view text;
};

struct Clock {
    int hour = 0, minute = 0, second = 0;
};

/// "23:59", "23:59:59.123", or "11:59:59 PM" where `twelveHours` allows it.
std::optional<Clock> ReadClock(Cursor& read, bool twelveHours) {
    Clock clock;
    const std::optional<int> hour = read.Number(1, 2);
    if (!hour || !read.Take(':')) return {};
    const std::optional<int> minute = read.Number(2, 2);
    if (!minute) return {};
    clock = {*hour, *minute, 0};
    if (read.Take(':')) {
        const std::optional<int> second = read.Number(2, 2);
        if (!second) return {};
        clock.second = *second;
        // A fraction is passed over and not rounded: 59.999 stays 59.
        if (read.TakeAny(".,")) read.SkipDigits();
    }
    if (twelveHours) {
        read.SkipSpaces();
        const bool morning = read.TakeWord("AM"), evening = !morning && read.TakeWord("PM");
        if (morning || evening) {
            if (clock.hour < 1 || clock.hour > 12) return {};
            // Hour 12 opens each half of the day: 12 AM gives 12 % 12 + 0 = 0, 12 PM gives 0 + 12
            // = 12, and 11 PM gives 23.
            clock.hour = clock.hour % 12 + (evening ? 12 : 0);
        }
    }
    if (clock.hour > 23 || clock.minute > 59 || clock.second > 59) return {};
    return clock;
}

/// "Z", "+02:00", "-0530", or nothing: the minutes to take away to reach UTC.
std::optional<int> ReadZone(Cursor& read) {
    read.SkipSpaces();
    if (read.AtEnd()) return 0;
    if (read.TakeWord("Z") || read.TakeWord("UTC") || read.TakeWord("GMT")) {
        if (read.AtEnd()) return 0;
        return {};
    }
    const bool ahead = read.Take('+');
    if (!ahead && !read.Take('-')) return {};
    const std::optional<int> hours = read.Number(2, 2);
    read.Take(':');
    const std::optional<int> minutes = read.Number(2, 2);
    // Hours and minutes are both required, so "+02" alone is refused, and nothing may follow them.
    if (!hours || !minutes || *hours > 14 || *minutes > 59 || !read.AtEnd()) return {};
    // "-0530" gives -(5 * 60 + 30) = -330; taking that away from 12:00 makes it 17:30 in UTC.
    return (ahead ? 1 : -1) * (*hours * 60 + *minutes);
}

}  // namespace

std::optional<std::chrono::system_clock::time_point> Utilities::ParseDateTime(std::string_view text) {
    Cursor read(text);
    read.SkipSpaces();
    std::optional<int> year, month, day;
    bool american = false;
    // The mark after the first number decides the form: '-' makes that number the year, '/' makes
    // it the month.
    if (const std::optional<int> first = read.Number(1, 4); first && read.Take('-')) {
        year = first;
        month = read.Number(2, 2);
        if (!month || !read.Take('-')) return {};
        day = read.Number(2, 2);
    } else if (first && read.Take('/')) {
        american = true;
        month = first;
        day = read.Number(1, 2);
        if (!day || !read.Take('/')) return {};
        year = read.Number(4, 4);
    }
    if (!year || !month || !day) return {};
    const std::chrono::year_month_day date{std::chrono::year(*year), std::chrono::month(static_cast<unsigned>(*month)),
                                           std::chrono::day(static_cast<unsigned>(*day))};
    // This refuses days that the calendar lacks, such as 30 February.
    if (!date.ok()) return {};

    Clock clock;
    // Without a time the clock stays at midnight, and a zone may follow the date directly, as in
    // "2025-12-31Z". Once the separator is taken, a readable time is required.
    if (!read.AtEnd() && (american ? read.Take(' ') : read.TakeAny("T "))) {
        read.SkipSpaces();
        const std::optional<Clock> time = ReadClock(read, american);
        if (!time) return {};
        clock = *time;
    }
    const std::optional<int> zoneMinutes = ReadZone(read);
    if (!zoneMinutes) return {};
    using namespace std::chrono;
    // The sum is kept in whole seconds until its range has been tested, because the cast to the
    // clock's finer unit multiplies the count and could overflow.
    const sys_seconds moment =
        sys_days(date) + hours(clock.hour) + minutes(clock.minute) + seconds(clock.second) - minutes(*zoneMinutes);
    // A date that the clock cannot hold is no date.
    if (!Ticks::HoldsUnixSeconds(moment.time_since_epoch().count())) return {};
    return time_point_cast<system_clock::duration>(moment);
}

const Engine::Formatter& Utilities::DATA_FORMAT_US() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const Engine::Formatter format("en_US");
    return format;
}

Engine::Color Utilities::SetAlpha(const Engine::Graphic& graphic, float val) {
    Engine::Color color = graphic.Tint;
    color.a = val;
    return color;
}

std::string Utilities::GetFormattedCurrencyN0(int value) {
    return DATA_FORMAT_US().Fill("{0:N0}", {Engine::FormatArgument(value)});
}

std::string Utilities::GetFormattedCurrencyN2(float value) {
    return DATA_FORMAT_US().Fill("{0:N2}", {Engine::FormatArgument(static_cast<double>(value))});
}

void Utilities::OpenRateURL() {
    Engine::Services().device.OpenUrl(Engine::Services().settings.Get("StorePageLink"));
}

std::string Utilities::GetSystemLanguage() {
    const std::string device = Engine::Services().device.Language();
    const std::vector<Language> languages = Languages();
    // Codes are compared whole: a device that reports "pt-BR" where the list has only "pt" gets
    // "en".
    const bool known = std::ranges::count(languages, device, &Language::code) > 0;
    return known ? device : "en";
}

std::string Utilities::GetLanguageNameByCode(const std::string& languageCode) {
    for (const Language& language : Languages()) {
        if (language.code == languageCode) return language.name;
    }
    // An unknown code gives an empty name, as does a list that could not be read.
    return {};
}

std::vector<std::string> Utilities::GetAllSupportedLanguagsCodes() {
    std::vector<std::string> codes;
    for (const Language& language : Languages()) codes.push_back(language.code);
    return codes;
}

std::string Utilities::ChangeLanguageCodeToNext() {
    return ChangeLanguageCodeBy(1);
}

std::string Utilities::ChangeLanguageCodeToPrevious() {
    return ChangeLanguageCodeBy(-1);
}

std::string Utilities::ChangeLanguageCodeBy(int step) {
    const std::vector<Language> languages = Languages();
    if (languages.empty()) return {};
    Engine::Localisation& localisation = Engine::App::Current().Localisation;
    const auto count = static_cast<int>(languages.size());
    const auto current = std::ranges::find(languages, localisation.CurrentLanguage(), &Language::name);
    // A language that is not in the list stands before its first entry.
    const int position =
        current == languages.end() ? (step > 0 ? -1 : 0) : static_cast<int>(current - languages.begin());
    // The remainder keeps the sign of its left side, hence the added count: with 5 languages, a
    // step back from 0 gives (-1 % 5 + 5) % 5 = 4. From an unlisted language, a step forward leads
    // to entry 0 and a step back to entry 4.
    const Language& next = languages[static_cast<size_t>(((position + step) % count + count) % count)];
    // The localisation goes by the name, while the caller gets the code.
    localisation.SetLanguage(next.name);
    return next.code;
}

}  // namespace Zelmor::Sdk
