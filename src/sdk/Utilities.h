#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/Formatter.h"

namespace Engine {
class Graphic;
}

namespace Zelmor::Sdk {

/// Small helpers of the service layer. Only CultureFix is called by the game.
class Utilities {
public:
    /// Numbers as they are written in the United States.
    static const Engine::Formatter& DATA_FORMAT_US();
    static constexpr const char* URL_PRIVACY_POLICY = "/policy";
    static constexpr const char* URL_TERMS_AND_CONDITIONS = "/terms";

    /// Numbers are written by the formatters of the localisation, whatever the device's own locale is, so
    /// there is nothing to fix here.
    static void CultureFix() {}
    /// The graphic's colour with another alpha; the graphic keeps its own.
    static Engine::Color SetAlpha(const Engine::Graphic& graphic, float val);
    /// "1,234,567".
    static std::string GetFormattedCurrencyN0(int value);
    /// "1,234.50".
    static std::string GetFormattedCurrencyN2(float value);
    /// The store page of the game, in the browser.
    static void OpenRateURL();

    /// The device's language if the game has it, else "en".
    static std::string GetSystemLanguage();
    static std::string GetLanguageNameByCode(const std::string& languageCode);
    static std::vector<std::string> GetAllSupportedLanguagsCodes();
    /// Makes the next language current, after the last the first, and returns its code.
    static std::string ChangeLanguageCodeToNext();
    static std::string ChangeLanguageCodeToPrevious();

    /// A date and time as the United States write it, "12/31/2025 11:59:59 PM", or in ISO 8601,
    /// "2025-12-31T23:59:59Z". A text without a zone is in UTC. Nothing if it is neither.
    static std::optional<std::chrono::system_clock::time_point> ParseDateTime(std::string_view text);

private:
    static std::string ChangeLanguageCodeBy(int step);
};

}  // namespace Zelmor::Sdk
