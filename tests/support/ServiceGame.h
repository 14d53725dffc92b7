#pragma once

#include <gmock/gmock.h>

#include <thread>

#include "driver/Simulation.h"
#include "game/services/AdsExtension.h"
#include "game/shop/InAppPurchaseRewards.h"
#include "scenes/Boot.h"
#include "sdk/ZelmManager.h"
#include "standins/MemoryStore.h"
#include "support/ScopedVariable.h"

namespace Testing {

/// The real game at the London table with the settings given, its service layer started as the splash starts it,
/// with a catalogue of a chip pack on sale and the rules pack.
class ServiceGame {
public:
    using ZelmManager = Zelmor::Sdk::ZelmManager;

    explicit ServiceGame(Platform::Settings settings = {},
                         ZelmManager::LogLevel logLevel = ZelmManager::LogLevel::Error,
                         std::filesystem::path resources = Desktop::Folders::Resources())
        : game(save, preferences, chance, {1280, 720}, std::move(resources), std::move(settings)) {
        Scenes::Boot(game.App);
        Start(logLevel);
        game.App.Launch("Gameplay");
    }

    /// For a facade that has not started yet.
    void Start(ZelmManager::LogLevel logLevel = ZelmManager::LogLevel::Error) {
        using Zelmor::Sdk::IAPItem;
        Zelmor::Sdk::IAPItems catalogue;
        catalogue.emplace_back("blackjack.chips1", IAPItem(IAPItem::ProductType::Consumable, "blackjack.chips1",
                                                           {"blackjack.chips1.sale1"}));
        catalogue.emplace_back("blackjack.rules1", IAPItem(IAPItem::ProductType::NonConsumable, "blackjack.rules1"));
        catalogue.back().second.SetReward([rewards = rewards] { rewards->RewardRules(); });
        Facade().Init(Zelmor::Sdk::Mode::Production, logLevel, std::make_unique<Game::AdsExtension>(),
                      std::move(catalogue), std::nullopt, "Blackjack", {}, true);
    }

    ZelmManager& Facade() { return *ZelmManager::I; }

    /// Runs frames until `condition` holds, for at most that many seconds of play. A frame waits a moment for the
    /// web, so that answers from this machine come in time.
    bool WaitUntil(const std::function<bool()>& condition, double atMost = 30) {
        for (double waited = 0; !condition(); waited += Drive::Simulation::FrameTime) {
            if (waited > atMost) return false;
            std::this_thread::sleep_for(std::chrono::microseconds(300));
            game.Frame();
        }
        return true;
    }

    /// Frames in which no time passes, until the web has answered and `condition` holds.
    bool StandStillUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            game.App.Frame(0);
        }
        return true;
    }

    bool Started() {
        return WaitUntil([this] { return Facade().IsInitialized(); });
    }

    ScopedVariable noProxy{"no_proxy", "*"};
    Standins::MemoryStore save, preferences;
    Engine::Random chance{1};
    std::shared_ptr<Game::InAppPurchaseRewards> rewards = std::make_shared<Game::InAppPurchaseRewards>();
    Drive::Simulation game;
};

}  // namespace Testing
