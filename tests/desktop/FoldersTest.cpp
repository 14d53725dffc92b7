/*
 * Checks that each of the four desktop folders is "blackjack" below its XDG variable when that is
 * absolute, and otherwise below the usual place in HOME.
 */
#include "desktop/Folders.h"

#include <gtest/gtest.h>

#include "support/ScopedVariable.h"

namespace {

TEST(Folders, FollowOnlyAnAbsoluteXdgVariable) {
    using namespace Desktop::Folders;
    const Testing::ScopedVariable home("HOME", "/player");
    for (const auto& [folder, name, usual] : {std::tuple{&Data, "XDG_DATA_HOME", "/player/.local/share/blackjack"},
                                              {&Config, "XDG_CONFIG_HOME", "/player/.config/blackjack"},
                                              {&State, "XDG_STATE_HOME", "/player/.local/state/blackjack"},
                                              {&Cache, "XDG_CACHE_HOME", "/player/.cache/blackjack"}}) {
        Testing::ScopedVariable variable(name, "/chosen");
        EXPECT_EQ(folder(), "/chosen/blackjack");
        // Unset, empty and relative values are treated alike. Setting them one after another also
        // shows that each call reads the variable afresh.
        for (const char* ignored : std::initializer_list<const char*>{nullptr, "", "relative"}) {
            variable.Set(ignored);
            EXPECT_EQ(folder(), usual);
        }
    }
}

}  // namespace
