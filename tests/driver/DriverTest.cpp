/*
 * Plays the game through its command-line driver: RunDriver starts the program, feeds it a script
 * and gathers one JSON answer for each command, so an answer's index is its command's place in the
 * script. The startup test instead builds the driver within the test process, on spoilt copies of
 * the data files, to catch what it throws.
 */
#include <numeric>

#include "platform/StartupError.h"
#include "support/Files.h"
#include "support/Process.h"
#include "support/TableTest.h"

namespace {

using namespace Testing;
using nlohmann::json;
using testing::HasSubstr;
namespace fs = std::filesystem;

struct Transcript {
    int exitCode;
    std::vector<json> answers;
};

Transcript RunDriver(std::vector<std::string> arguments, std::string_view script) {
    arguments.insert(arguments.begin(), Desktop::Folders::Resources().parent_path() / "blackjack-drive");
    Process process(arguments, script);
    // Waiting first makes the output complete before it is read. A line that isn't JSON makes the
    // parse below throw, which fails the test.
    Transcript transcript{process.Wait(), {}};
    std::istringstream lines(process.Output());
    for (std::string line; std::getline(lines, line);) transcript.answers.push_back(json::parse(line));
    return transcript;
}

TEST(Driver, KeepsTheGameInItsDataDirAndRefundsAnUndealtBetAtTheEnd) {
    const TemporaryFolder folder;
    const Transcript first =
        RunDriver({"--data-dir", folder.Path(), "--set", "ChipsInGame=5000000000", "--set", "PlayerName=Ann = B",
                   "--set", "RateUs=1", "--set", "Table=0"},
                  "wait 1\ntap Chip5\nwait 1\ncards 11 9 10 8\ntap Deal\nwait 10\ntap Chip4\nstate\n");
    // Eight commands, eight answers; the last is that of state.
    ASSERT_EQ(first.answers.size(), 8u);
    EXPECT_EQ(first.answers[7]["scene"], "Gameplay");
    EXPECT_EQ(first.answers[7]["table"], json::parse(R"({"dealer":[],"acting":1,"glow":null,
        "seats":[{"position":1,"bot":false,"cards":[],"splitCards":[],"stake":50}]})"));

    // A second run, without --set, so these values can only come from the save. Only the first =
    // of an assignment separates, which keeps "Ann = B" whole.
    const json saved = RunDriver({"--data-dir", folder.Path()}, "state\n").answers.at(0)["saved"];
    // Includes the 50 still staked when the input ended; without the refund it would be
    // 5'000'000'100.
    EXPECT_EQ(saved["ChipsInGame"], 5'000'000'150);
    EXPECT_EQ(saved["PlayerName"], "Ann = B");
}

TEST(Driver, TheSameSeedAndInputGiveTheSameGame) {
    const auto play = [](const char* seed) {
        return RunDriver({"--seed", seed, "--set", "Table=1"},
                         "tap Chair0\ntap Chair1\nwait 9\ntap Chip8\nwait 15\nstate\ntexts\n")
            .answers;
    };
    EXPECT_EQ(play("7"), play("7"));
    // Guards the check above, which a driver that ignored its seed would pass too.
    EXPECT_NE(play("7"), play("8"));
}

TEST(Driver, ResizesTheWindowOfARunningGame) {
    const TemporaryFolder folder;
    const fs::path picture = folder.Path() / "table.png";
    const Transcript run =
        RunDriver({"--set", "Table=0"},
                  fmt::format("resize 2340 1080\nshot {}\ntap Pause\nwait 1\ncontrols\n", picture.string()));
    ASSERT_EQ(run.answers.size(), 5u);
    for (const json& answer : run.answers) EXPECT_EQ(answer["ok"], true) << answer;

    // A PNG gives its width and height, big-endian, from its 16th byte.
    const std::string png = ReadFile(picture);
    ASSERT_GE(png.size(), 24u);
    // 2340 is stored as 0, 0, 9, 36, and 9 * 256 + 36 = 2340. The cast matters where char is
    // signed: a byte from 128 up would otherwise count as negative.
    const auto side = [&](size_t at) {
        return std::accumulate(png.begin() + at, png.begin() + at + 4, 0,
                               [](int sum, char byte) { return sum * 256 + static_cast<unsigned char>(byte); });
    };
    EXPECT_EQ(side(16), 2340);
    EXPECT_EQ(side(20), 1080);
    // The finger follows the new layout: the pause menu opened.
    EXPECT_THAT(run.answers[4]["controls"], testing::Contains("Leave"));
}

TEST(Driver, RefusesBadCommandsAndOptions) {
    // Bad commands are answered and the run goes on to exit code 0, whereas a bad option ends it
    // with 1. The byte \xff is not valid UTF-8, yet its answer must still be JSON.
    const Transcript run = RunDriver({},
                                     "fly\nwait\nwait -1\nwait nan\ntap Hit\ntap\ntouch 1\ncards 12\ntype x\n\xff\n"
                                     "resize 1024\nresize 15 768\nresize 1024.5 768\n");
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.answers.size(), 13u);
    for (const json& answer : run.answers) EXPECT_TRUE(answer["ok"] == false && answer["error"].is_string()) << answer;

    // 3000000000 is beyond a signed 32-bit number, and Hints has no = at all.
    for (const char* assignment : {"Nonsense=1", "Sound=maybe", "Payer=3000000000", "Table=6", "Hints"}) {
        EXPECT_EQ(RunDriver({"--set", assignment}, "").exitCode, 1) << assignment;
    }
}

TEST(Startup, StopsAtABadDataFileAndNamesIt) {
    struct Damage {
        const char *file, *find, *replacement, *complaint;
    };
    // Replacements that end in digits go in front of the number already there: a LessThan of 5
    // would become 25, past 21. A null find stands for the file being gone.
    const Damage cases[] = {
        {"names.json", nullptr, nullptr, "missing"},
        {"deck.json", "{", "", "parse error"},
        {"deck.json", "\"ValueOfCard\": 11", "\"ValueOfCard\": 1", "ValueOfCard"},
        {"deck.json", "cards/K_clubs", "cards/K_cups", "K_cups"},
        {"bots.json", "\"BetAmount\": ", "\"BetAmount\": 999", "limits"},
        {"bots.json", "LessThan\": ", "LessThan\": 2", "21"},
        {"bots.json", "\"Low\"", "7", "string"},
    };
    for (const auto& [file, find, replacement, complaint] : cases) {
        // Made afresh for each case, so that damages don't add up.
        SpoiltResources resources;
        ASSERT_TRUE(resources.Spoil(file, find, replacement ? replacement : ""));

        EXPECT_THAT(
            [&] { Drive::Driver({.Resources = resources.Path()}); },
            testing::ThrowsMessage<Platform::StartupError>(testing::AllOf(HasSubstr(file), HasSubstr(complaint))));
    }
}

}  // namespace
