/*
 * Checks how SdlDevice picks its language from the environment and how it passes web addresses to
 * xdg-open, for which a small script stands in.
 */
#include "desktop/SdlDevice.h"

#include <gtest/gtest.h>

#include <csignal>

#include "support/Eventually.h"
#include "support/Files.h"
#include "support/LogCapture.h"
#include "support/ScopedVariable.h"
#include "support/TemporaryFolder.h"

namespace {

using Platform::Log::Level;
using Testing::ScopedVariable;

TEST(SdlDevice, LanguageIsTwoLettersOrEnglish) {
    // Unset, so that the setting of the machine running the test has no say.
    const ScopedVariable fallbacks("LANGUAGE", nullptr);
    for (const auto& [locale, language] :
         {std::pair{"pt_BR.UTF-8", "pt"}, {"sk", "sk"}, {"C.UTF-8", "en"}, {"POSIX", "en"}, {nullptr, "en"}}) {
        const ScopedVariable variable("LANG", locale);
        EXPECT_EQ(Desktop::SdlDevice().Language(), language);
    }
}

TEST(SdlDevice, HandsOnlyWebAddressesToTheDesktopAndLeavesNoZombie) {
    const Testing::TemporaryFolder folder;
    const ScopedVariable path("PATH", folder.Path().c_str());
    const Testing::LogCapture log;
    Desktop::SdlDevice device;
    device.OpenUrl("https://example.org/");
    EXPECT_EQ(log.Count(Level::Warning), 1) << "there is no opener yet";

    const std::filesystem::path opener = folder.Path() / "xdg-open";
    // The script records its process number, its argument count and its first argument.
    Testing::WriteFile(opener, "#!/bin/sh\necho \"$$ $# $1\" >> \"$0.calls\"\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    for (const char* refused : {"file:///bin/sh", "--manual", "httpx://example.org"}) device.OpenUrl(refused);
    // One warning from before the script existed, and one for each of the three refused addresses.
    EXPECT_EQ(log.Count(Level::Warning), 4);

    const std::string url = "https://example.org/?a=$(b) 'c';d&e";
    device.OpenUrl(url);
    std::string calls;
    ASSERT_TRUE(Testing::Eventually([&] { return !(calls = Testing::ReadFile(opener.string() + ".calls")).empty(); }));
    // The number ends at the first space, so this is the script's process number.
    const pid_t child = std::stoi(calls);
    EXPECT_EQ(calls, fmt::format("{} 1 {}\n", child, url));
    // Signal 0 only asks whether the process exists. An ended child still exists until its parent
    // has waited for it, so failure here means that it was reaped.
    EXPECT_TRUE(Testing::Eventually([&] { return kill(child, 0) != 0; }));
}

}  // namespace
