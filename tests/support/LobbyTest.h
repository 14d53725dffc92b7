#pragma once

#include "game/shell/HighlightCard.h"
#include "game/shell/Profile.h"
#include "game/shell/TableCard.h"
#include "support/TableTest.h"

namespace Testing {

/// The real game in the lobby, played through its controls.
class LobbyTest : public TableTest {
protected:
    /// Starts as a returning player, and goes to the lobby whatever the first scene is.
    void OpenLobby(Strings sets = {}, Engine::Vec2 size = {1280, 720}) { OpenLobbyIn({}, std::move(sets), size); }
    /// The same, saving in `folder` if one is given, so that a later start finds the same save.
    void OpenLobbyIn(const std::filesystem::path& folder, Strings sets = {}, Engine::Vec2 size = {1280, 720}) {
        sets.emplace_back("TermsAgreed=1");
        AsReturningPlayer(sets);
        driver.reset();
        driver.emplace(Drive::Options{.DataDir = folder, .Size = size, .Sets = std::move(sets)});
        WaitUntil([&] { return Scene() != "Splash"; });
        if (Scene() != "Menu") driver->Game.App.Scenes.Load("Menu");
        Wait(0.5);
    }

    std::string Scene() { return driver->Game.App.Scenes.ActiveName(); }
    Game::Profile& Header() { return Managers<Game::Profile>(); }
    Game::TableCard& Card(int table) {
        return *Managers<Game::HighlightCard>().TableCards.at(table)->Get<Game::TableCard>();
    }
    /// What the player sees of the card: it glows only once its fade is over.
    bool Glows(int table) { return Card(table).Glow->IsActiveInHierarchy(); }
};

}  // namespace Testing
