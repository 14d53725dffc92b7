/*
 * Checks saving and start-up on a whole engine run through Drive::Simulation, with memory stores
 * in place of lasting ones. One test counts writes frame by frame and then lets the simulation
 * end; the other starts it on folders that are sound but for one file. Stores and random source
 * are handed in from outside, so they are declared first and outlive the simulation.
 */
#include "platform/StartupError.h"
#include "support/EngineTest.h"
#include "support/Files.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace Engine;
using testing::AllOf;
using testing::HasSubstr;
namespace fs = std::filesystem;

struct CountingStore : Standins::MemoryStore {
    int writes = 0;

    Failure Write(const Keys&) override {
        ++writes;
        return {};
    }
};

// Asks for a flush in the pause that comes as the simulation ends, when no further frame will
// carry it out.
struct SavesOnPause : Component {
    void OnApplicationPause(bool) override {
        Services().save.Set("paused", true);
        App::Current().FlushLater(Services().save);
    }
};

TEST(App, SyncsOneStoreAFrameAndEverythingBeforeItEnds) {
    CountingStore save, preferences;
    Random chance(1);
    {
        Drive::Simulation game(save, preferences, chance);
        game.App.Scenes.Root().Add<SavesOnPause>();
        for (const int value : {1, 2, 3}) {
            for (CountingStore* store : {&save, &preferences}) {
                store->Set("key", value);
                game.App.FlushLater(*store);
            }
        }
        // Six requests, three for each store, shrink to two writes: one in the first frame, one in
        // the second, none in the third.
        for (const int writesSoFar : {1, 2, 2}) {
            game.Frame();
            EXPECT_EQ(save.writes + preferences.writes, writesSoFar);
        }
    }
    EXPECT_TRUE(save.HasKey("paused"));
    EXPECT_FALSE(save.HasUnflushedChanges() || preferences.HasUnflushedChanges());
}

TEST(App, ABadResourceStopsStartUpWithItsNameAndTheReason) {
    const struct {
        const char *file, *content, *reason;
    } cases[] = {
        {"art/sprites.json", nullptr, "missing"},
        {"art/sprites.json", R"({"a": {"densities": [1]}})", "size"},
        {"art/sprites.json", R"({"a": {"size": [1, 1], "densities": []}})", "no densities"},
        {"fonts/Roboto-Medium.ttf", "not a font", "not a font"},
        {"data/text/languages.json", "[]", "list of languages"},
        {"data/text/en.json", R"({"Term": )", "parse error"},
        {"data/text/en.json", R"({"Term": 5})", "Term is not a text"},
    };
    for (const auto& [file, content, reason] : cases) {
        SCOPED_TRACE(reason);
        const Testing::TemporaryFolder folder;
        const fs::path& root = folder.Path();
        fs::create_directories(root / "art");
        fs::create_directories(root / "data/text");
        // Copying the directory also creates it, which is why fonts is not among the folders made
        // above.
        fs::copy(Desktop::Folders::Resources() / "fonts", root / "fonts");
        Testing::WriteFile(root / "art/sprites.json", "{}");
        Testing::WriteFile(root / "data/text/languages.json", R"([{"name": "English", "locale": "en"}])");
        Testing::WriteFile(root / "data/text/en.json", "{}");
        // The good file goes first, so a case with null content leaves it missing.
        fs::remove(root / file);
        if (content) Testing::WriteFile(root / file, content);

        Standins::MemoryStore store;
        Random chance(1);
        const auto start = [&] { Drive::Simulation(store, store, chance, Screen::Reference, root); };
        EXPECT_THAT(start, testing::ThrowsMessage<Platform::StartupError>(AllOf(HasSubstr(file), HasSubstr(reason))));
    }
}

}  // namespace
