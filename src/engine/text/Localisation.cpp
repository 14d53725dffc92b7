/*
 * Loads the languages and their terms once, then answers lookups in the current language. The
 * constructor reads the list first and one term file per locale after it, matching the two by
 * index. Changing the language moves an index and raises an event, so texts already handed out
 * have to be asked for again.
 */
#include "engine/text/Localisation.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/DataFile.h"
#include "platform/Log.h"

namespace Engine {

Localisation::Localisation(const std::filesystem::path& folder) {
    std::vector<std::string> locales;
    ReadDataFile(folder / "languages.json", [&](const nlohmann::json& list) {
        // Translate and CurrentLanguage index the list without a check, so it must hold at least
        // one language.
        Require(list.is_array() && !list.empty(), "expected a list of languages");
        for (const nlohmann::json& entry : list) {
            locales.push_back(entry.at("locale"));
            languages.push_back({entry.at("name"), std::make_unique<Formatter>(locales.back()), {}});
        }
    });
    for (size_t i = 0; i < languages.size(); ++i) {
        ReadDataFile(folder / (locales[i] + ".json"), [&](const nlohmann::json& terms) {
            Require(terms.is_object(), "expected an object of terms");
            for (const auto& [term, text] : terms.items()) {
                Require(text.is_string(), term + " is not a text");
                languages[i].terms.emplace(term, text);
            }
        });
    }
}

std::string Localisation::Translate(std::string_view term) const {
    // With the first language current, both turns search the same terms.
    for (const Language* language : {&languages[current], &languages.front()}) {
        if (const auto found = language->terms.find(term); found != language->terms.end()) return found->second;
    }
    return std::string(UnknownTermMark).append(term);
}

std::vector<std::string> Localisation::Languages() const {
    std::vector<std::string> names;
    for (const Language& language : languages) names.push_back(language.name);
    return names;
}

void Localisation::SetLanguage(std::string_view name) {
    const size_t index = std::ranges::find(languages, name, &Language::name) - languages.begin();
    if (index == languages.size()) return Platform::Log::Warning("There is no language \"{}\"", name);
    // The index has moved before the event is raised, so handlers already see the new language.
    // Choosing the current one again raises nothing.
    if (std::exchange(current, index) != index) LanguageChanged.Invoke();
}

}  // namespace Engine
