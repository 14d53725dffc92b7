/*
 * Checks that ShareFile passes an existing picture's path to xdg-open and refuses a missing one
 * with a warning.
 */
#include <gtest/gtest.h>

#include "desktop/SdlDevice.h"
#include "support/Eventually.h"
#include "support/Files.h"
#include "support/LogCapture.h"
#include "support/ScopedVariable.h"
#include "support/TemporaryFolder.h"

namespace {

TEST(ShareFile, HandsTheFileItselfToTheDesktopsOpener) {
    const Testing::TemporaryFolder folder;
    // With only this folder in PATH, the script below is the one xdg-open that can be found.
    const Testing::ScopedVariable path("PATH", folder.Path().c_str());
    const std::filesystem::path opener = folder.Path() / "xdg-open";
    Testing::WriteFile(opener, "#!/bin/sh\necho \"$# $1\" >> \"$0.calls\"\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const std::filesystem::path picture = folder.Path() / "shared $(x) 'y'.png";
    Testing::WriteFile(picture, "png");

    const Testing::LogCapture log;
    Desktop::SdlDevice device;
    EXPECT_FALSE(device.ShareFile(folder.Path() / "missing.png", "Look", "My win", "https://example.org"));
    EXPECT_EQ(log.Count(Platform::Log::Level::Warning), 1);
    EXPECT_TRUE(device.ShareFile(picture, "Look", "My win", "https://example.org"));
    std::string calls;
    ASSERT_TRUE(Testing::Eventually([&] { return !(calls = Testing::ReadFile(opener.string() + ".calls")).empty(); }));
    // One argument, the path with its quotes and dollar sign untouched: the texts and the address
    // are not passed on. A single line also shows that the missing file never reached the opener.
    EXPECT_EQ(calls, "1 " + picture.string() + "\n");
}

}  // namespace
