/*
 * Follows text from markup to what is shown: parsing into styled letters, fitting them into a box,
 * finding links, and filling in terms and numbers by language. The Texts fixture lays out real
 * labels in a running engine, while the localisation and number tests need no game and work on
 * their own. Widths are measured from sample labels instead of written down, so expectations hold
 * for whatever font is loaded.
 */
#include "engine/text/Text.h"

#include "support/EngineTest.h"
#include "support/Files.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace Engine;
using testing::ElementsAre;

class Texts : public Testing::EngineTest {
protected:
    // The box belongs to the object and the style to the text, so a test can resize the owner
    // later and have the same label fitted again.
    Text& Label(std::string markup, const TextStyle& style = {}, Vec2 box = {1000, 200}) {
        return Make().Sized(box.x, box.y).Add<Text>(style).Set(std::move(markup));
    }

    /// The letters as they are laid out, with "|" between lines.
    static std::string Lines(std::string_view markup, const TextStyle& style, Vec2 box) {
        const TextLayout layout = TextLayout::Fit(RichText::Parse(markup, style.size), style, box);
        RichText shown;
        for (const TextLayout::Placed& placed : layout.letters) {
            // A new line is known by a change of height from the letter before. Stepping back by
            // pointer relies on the letters lying side by side, and the first letter is excluded
            // because nothing precedes it.
            if (&placed != layout.letters.data() && placed.position.y != (&placed - 1)->position.y) {
                shown.letters.emplace_back().character = U'|';
            }
            shown.letters.push_back(placed.letter);
        }
        return shown.Plain();
    }
};

TEST_F(Texts, MarkupIsResolvedAndAnythingElseShownAsItStands) {
    const struct {
        const char *markup, *plain;
        bool missing = false;
    } cases[] = {
        {"a<br>b<lt>br>", "a\nb<br>"},
        {"<uppercase>straße</uppercase>x", "STRASSEx"},
        {"</size></color></link>stray", "stray"},
        {"1 < 2 <nobr>> 0</nobr> <", "1 < 2 > 0 <"},
        {"<b><size=big><size=-1><color=#12><alpha=#GG>", "<b><size=big><size=-1><color=#12><alpha=#GG>"},
        {R"(<sprite="icons" name="chip">5)", "5"},
        {"♠♥ Привет", "♠♥ Привет"},
        {"a\xff", "a\uFFFD"},
        {R"(<sprite="icons" name="nothing">5)", "5", true},
        {"漢한", "漢한"},
        {"𓀀", "𓀀", true},
    };
    for (const auto& [markup, plain, missing] : cases) {
        Text& label = Label(markup);
        EXPECT_EQ(label.Plain(), plain);
        EXPECT_EQ(label.HasMissing(), missing) << markup;
        // The resolved text set literally must come back unchanged. For the first case that means
        // "<br>" stays four letters and does not become a line break.
        EXPECT_EQ(label.SetLiteral(plain).Plain(), plain);
    }
}

TEST_F(Texts, TagsNestAndStyleOnlyWhatTheyEnclose) {
    // Parsed with a base size of 60. The 50% is taken of that base, giving 30, not of the
    // enclosing 20. A closing tag returns to the style outside it, so c is 20 and red again. A
    // sprite ignores the surrounding red and takes only a colour of its own. The alpha #33 is 51 /
    // 255 = 0.2 and, never closed, holds to the end.
    const auto letters = RichText::Parse(R"(<size=20><color=#FF0000>a<size=50%><color=#00FF0080>b</color></size>c)"
                                         R"(<sprite="icons" name="chip"></color></size><alpha=#33>d)"
                                         R"(<sprite="icons" name="chip" color=#0000FF>)",
                                         60)
                             .letters;
    const auto is = [](float size, std::optional<Color> color, float alpha = 1) {
        using Letter = RichText::Letter;
        return AllOf(testing::Field(&Letter::size, size), testing::Field(&Letter::color, color),
                     testing::Field(&Letter::alpha, alpha));
    };
    const Color red = Color::Hex(0xff0000);
    EXPECT_THAT(letters, ElementsAre(is(20, red), is(30, Color::Bytes(0, 255, 0, 128)), is(20, red), is(20, {}),
                                     is(60, {}, 0.2f), is(60, Color::Hex(0x0000ff), 0.2f)));
}

TEST_F(Texts, LinesBreakAtSpacesAndHyphens) {
    // The box is exactly seven digits wide. "111 222 " still fits on one line because the space at
    // the break takes no room, and a nine-digit number that has nowhere to break gets a line to
    // itself and runs over.
    const Vec2 sevenDigits{Label("0000000").Extent().x, 500};
    for (const auto& [markup, lines] :
         std::initializer_list<std::pair<const char*, const char*>>{{"111 222 333", "111 222 |333"},
                                                                    {"1111-2222", "1111-|2222"},
                                                                    {"1111 -2222", "1111 |-2222"},
                                                                    {"111 <nobr>22 33</nobr>", "111 |22 33"},
                                                                    {"1<br><br>2", "1\n|\n|2"},
                                                                    {"1 222222222 3", "1 |222222222 |3"}}) {
        EXPECT_EQ(Lines(markup, {.font = {}, .wraps = true}, sevenDigits), lines);
    }
    // The default style does not wrap, so the same text in the same box stays on one line.
    EXPECT_EQ(Lines("111 222 333", {}, sevenDigits), "111 222 333");
}

TEST_F(Texts, ShrinksNoFurtherThanItMustOrMay) {
    Text& label = Label("Blackjack pays", {.font = {}, .size = 60, .minSize = 30});
    // Measured while the box is still wide enough for the full size of 60; the narrower boxes
    // below are shares of it.
    const float natural = label.Extent().x;

    label.Owner().Sized(natural * 0.75f, 200);
    EXPECT_FALSE(label.Overflows());
    // Three quarters of the width calls for 60 * 0.75 = 45, which is above the minimum of 30.
    EXPECT_NEAR(label.Extent().y, 45, 1);

    label.Owner().Sized(natural * 0.25f, 200);
    // A quarter of the width would call for size 15. Shrinking stops at 30 and the label reports
    // that it overflows.
    EXPECT_TRUE(label.Overflows());
    EXPECT_EQ(label.Extent().y, 30);
}

TEST_F(Texts, TruncatesWhatIsTooLongButNotALineThatIsMerelyTooHigh) {
    // The width includes the ellipsis, as it has to fit in the box together with the letters that
    // are kept.
    const float width = Label("1234…").Extent().x;
    EXPECT_EQ(Lines("123456789", {.font = {}, .truncates = true}, {width, 40}), "1234…");
    // Two lines fit in the height. The ellipsis goes at the end of the second and stands for the
    // whole third line.
    EXPECT_EQ(Lines("1234 5678 9012", {.font = {}, .wraps = true, .truncates = true}, {width, 80}), "1234 |5678…");
    EXPECT_EQ(Lines("123", {.font = {}, .truncates = true}, {width, 20}), "123");
}

TEST_F(Texts, ALinkIsFoundUnderItsOwnLetters) {
    Text& label = Label(R"(<link="terms">0000</link>0000<link="privacy">0000</link>)");
    label.Owner().At(300, 100).Scale = {2, 2};
    // At scale 2 the text is twice its extent wide, and each of its three equal groups of zeros
    // covers a third of that. The groups' centres therefore lie at 300 - third, 300 and 300 +
    // third.
    const float third = label.Extent().x * 2 / 3;
    EXPECT_EQ(label.LinkAt({300 - third, 100}), "terms");
    EXPECT_EQ(label.LinkAt({300, 100}), "");
    EXPECT_EQ(label.LinkAt({300 + third, 100}), "privacy");
    // Within the second link's width but 80 above its middle, which is beyond the letters.
    EXPECT_EQ(label.LinkAt({300 + third, 180}), "");
}

TEST_F(Texts, ATermFollowsTheLanguageAndAnUnknownOneIsReported) {
    Label("").SetTerm("Common.No");
    Label("").SetTerm("No.Such.Term");
    // Fully transparent, so it must be absent from the texts listed below.
    Label("faded").Tint.a = 0;
    EXPECT_EQ(game.Texts().at(0).text, "No");

    // The labels are not set again after this: a label given a term must change its own text. A
    // term that no language has is shown by its name and flagged.
    app.Localisation.SetLanguage("German");
    EXPECT_THAT(game.Texts(),
                ElementsAre(testing::FieldsAre("Nein", false, false), testing::FieldsAre("No.Such.Term", false, true)));
}

TEST_F(Texts, EveryLanguagesNumbersCanBeDrawn) {
    for (const std::string& language : app.Localisation.Languages()) {
        app.Localisation.SetLanguage(language);
        // A negative number with thousands and decimals brings in the language's minus sign and
        // both of its separators, each of which the font must have.
        EXPECT_FALSE(Label(Format("{0:N2}", -1234567.5)).HasMissing()) << language;
    }
}

TEST(Localisation, FallsBackOnTheFirstLanguageAndAnnouncesOnlyRealChanges) {
    const Testing::TemporaryFolder folder;
    Testing::WriteFile(folder.Path() / "languages.json",
                       R"([{"name": "English", "locale": "en"}, {"name": "German", "locale": "de"}])");
    Testing::WriteFile(folder.Path() / "en.json", R"({"Yes": "Yes", "New": "New"})");
    Testing::WriteFile(folder.Path() / "de.json", R"({"Yes": "Ja"})");
    Localisation localisation(folder.Path());
    const Tracked listener;
    int changes = 0;
    localisation.LanguageChanged.Add(&listener, [&] { ++changes; });

    const Testing::LogCapture log;
    // Only the first name is a change. The second German is already in use, and Latin is not in
    // the list, so it is logged and German stays.
    for (const char* name : {"German", "German", "Latin"}) localisation.SetLanguage(name);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(log.Contains("Latin"));
    EXPECT_EQ(localisation.Translate("Yes"), "Ja");
    // de.json has no "New", so the text comes from English, the first language listed.
    EXPECT_EQ(localisation.Translate("New"), "New");
}

TEST(Formatter, WritesNumbersAsTheLanguageDoes) {
    using Argument = FormatArgument;
    // Doubled braces give single ones, and an argument's own braces are not filled in again.
    // Rounding takes 2.5 up to 3, and -0.2 to 0 without a minus sign. N without digits means two
    // decimals, and Spanish groups even a four-digit number.
    const struct {
        const char *locale, *pattern;
        Argument argument;
        const char* filled;
    } cases[] = {
        {"en", "{0} {{{0}}}", Argument(1234), "1234 {1234}"},
        {"en", "{0}", Argument(0.1f), "0.1"},
        {"en", "{0:N0}", Argument("{1}"), "{1}"},
        {"en", "{0:D2}:{0:D}", Argument(7), "07:7"},
        {"en", "{0:N0}", Argument(INT64_MAX), "9,223,372,036,854,775,807"},
        {"en", "{0:N0}", Argument(-0.2), "0"},
        {"en", "{0:F0} {0:0.00} {0:0.##}", Argument(2.5), "3 2.50 2.5"},
        {"en", "{0:0%}", Argument(0.256), "26%"},
        {"de", "{0:N} {0:F1}", Argument(-1234.5), "-1.234,50 -1234,5"},
        {"es", "{0:N0}", Argument(1000), "1.000"},
    };
    for (const auto& [locale, pattern, argument, filled] : cases) {
        EXPECT_EQ(Formatter(locale).Fill(pattern, {argument}), filled);
    }
    // Turkish capitalises i to a dotted İ, so the result depends on the locale given.
    EXPECT_EQ(Formatter("tr").Upper("bir"), "BİR");
}

TEST(Formatter, LeavesAPatternWithABadPlaceholderAsItStands) {
    for (const char* pattern : {"{0} {1}", "{0} {", "{0} }", "{}", "{x}", "{-1}", "{0:Q}", "{0:D999}", "{0:0.0.0}"}) {
        // One argument is given, so {1} has nothing to stand for. A single bad placeholder leaves
        // the whole pattern as it was, even the sound {0} before it.
        EXPECT_EQ(Formatter("en").Fill(pattern, {FormatArgument(1)}), pattern);
    }
}

}  // namespace
