/*
 * Tests the file picker against a shell script named zenity, which FakeDialog writes to a
 * temporary folder and puts in reach by pointing PATH there. The picker answers through a callback
 * while it is polled, and the script's notes show which arguments it was given.
 */
#include <gmock/gmock.h>

#include <thread>

#include "desktop/ZenityFilePicker.h"
#include "support/Files.h"
#include "support/ScopedVariable.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace Testing;
namespace fs = std::filesystem;

/// A stand-in for the desktop's dialog that notes its arguments, one a line, and answers as told.
class FakeDialog {
public:
    explicit FakeDialog(std::string_view answer) {
        const fs::path program = folder.Path() / "zenity";
        // PATH holds this folder alone, so the script keeps to what the shell has built in. The
        // arguments are noted before the answer runs, since an answer such as "exit 1" ends the
        // script.
        WriteFile(program, fmt::format("#!/bin/sh\nfor word in \"$@\"; do echo \"$word\"; done > '{}'\n{}\n",
                                       (folder.Path() / "arguments").string(), answer));
        fs::permissions(program, fs::perms::owner_all);
    }

    std::optional<std::vector<fs::path>> Pick() {
        Desktop::ZenityFilePicker picker;
        // Empty means not answered yet; a cancelled dialog answers with an empty list instead.
        std::optional<std::vector<fs::path>> chosen;
        picker.Pick({.title = "Load Files and Folders",
                     .acceptLabel = "Load",
                     .filterName = "Images",
                     .extensions = {".jpg", ".png"}},
                    [&](std::vector<fs::path> files) { chosen = std::move(files); });
        // Gives up after 2000 waits of 5 ms, about ten seconds.
        for (int tries = 0; !chosen && tries < 2000; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            picker.Poll();
        }
        return chosen;
    }

    std::string Arguments() const { return ReadFile(folder.Path() / "arguments"); }

private:
    TemporaryFolder folder;
    // Declared after folder because it reads its path, and so PATH is restored before the folder
    // goes.
    ScopedVariable path{"PATH", folder.Path().c_str()};
};

TEST(ZenityFilePicker, HandsTheDialogItsWordsWithoutAShellAndReadsWhatWasChosen) {
    FakeDialog dialog("echo '/home/ann/my photo; rm -rf.png'");
    EXPECT_EQ(dialog.Pick(), std::vector<fs::path>{"/home/ann/my photo; rm -rf.png"});
    // One line is one argument: the title arrives whole, spaces and all.
    EXPECT_EQ(dialog.Arguments(),
              "--file-selection\n--title=Load Files and Folders\n--file-filter=Images | *.jpg *.png\n");
}

TEST(ZenityFilePicker, ACancelledOrMissingDialogChoosesNothing) {
    EXPECT_EQ(FakeDialog("exit 1").Pick(), std::vector<fs::path>{});
    const TemporaryFolder empty;
    const ScopedVariable nowhere("PATH", empty.Path().c_str());
    Desktop::ZenityFilePicker picker;
    std::optional<std::vector<fs::path>> chosen;
    picker.Pick({}, [&](std::vector<fs::path> files) { chosen = std::move(files); });
    // No waiting here: a program that can't be found must be answered by the first poll.
    picker.Poll();
    EXPECT_EQ(chosen, std::vector<fs::path>{});
}

}  // namespace
