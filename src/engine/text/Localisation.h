#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/text/Formatter.h"

namespace Engine {

/// The game's texts. languages.json lists the languages; the first one stands in for terms that another lacks.
class Localisation {
public:
    /// Put before a term that no language knows. Labels do not draw it, but report it.
    static constexpr std::string_view UnknownTermMark = "\uE000";

    explicit Localisation(const std::filesystem::path& folder);

    std::string Translate(std::string_view term) const;
    const Formatter& Formats() const { return *languages[current].formatter; }

    std::vector<std::string> Languages() const;
    const std::string& CurrentLanguage() const { return languages[current].name; }
    /// An unknown name is logged and changes nothing.
    void SetLanguage(std::string_view name);
    Event<> LanguageChanged;

private:
    struct Language {
        std::string name;
        std::unique_ptr<Formatter> formatter;
        std::map<std::string, std::string, std::less<>> terms;
    };

    std::vector<Language> languages;
    size_t current = 0;
};

}  // namespace Engine
