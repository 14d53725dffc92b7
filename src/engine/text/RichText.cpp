/*
 * Turns markup into a flat list of letters, each carrying its own size, colour, alpha and link.
 * The parser walks the text once: a tag it knows changes its state or adds a letter, and anything
 * else goes through AddText as plain characters. Every letter takes a copy of the state at the
 * moment it is added, so a tag affects what follows it and nothing before. Unknown terms and
 * sprites leave no letter but set `missing`.
 */
#include "engine/text/RichText.h"

#include <charconv>

#include "engine/App.h"
#include "engine/text/Utf8.h"

namespace Engine {
namespace {

// The whole text must be the number: a leading space or plus sign fails, as does a value that
// Number can't hold. `base` is left out for floats and is 16 for hex.
template <class Number, class... Base>
std::optional<Number> ParseNumber(std::string_view text, Base... base) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    if (error != std::errc() || end != text.data() + text.size()) return {};
    return number;
}

/// The value after `key=` in a tag, without its quotes; empty if the tag has none.
std::string_view Attribute(std::string_view tag, std::string_view key) {
    const size_t at = tag.find(std::string(key) + '=');
    if (at == tag.npos) return {};
    std::string_view value = tag.substr(at + key.size() + 1);
    const bool quoted = value.starts_with('"');
    value.remove_prefix(quoted);
    // A quoted value may hold spaces, while a bare one ends at the first. Without an end mark,
    // find gives npos and the rest of the tag is taken.
    return value.substr(0, value.find(quoted ? '"' : ' '));
}

class Parser {
public:
    explicit Parser(float size) : sizes{size} {}

    RichText Run(std::string_view markup) {
        while (!markup.empty()) {
            // The first ">" may belong to a later tag. In "<3 <br>" the candidate "3 <br" is
            // refused, "<3 " becomes text, and the next turn finds "<br>".
            const size_t close = markup.starts_with('<') ? markup.find('>') : markup.npos;
            if (close != markup.npos && Apply(markup.substr(1, close - 1))) {
                markup.remove_prefix(close + 1);
                continue;
            }
            // Searching from 1 keeps a refused "<" in the run, so at least one byte is consumed
            // and the loop ends.
            const std::string_view run = markup.substr(0, markup.find('<', 1));
            AddText(run);
            markup.remove_prefix(run.size());
        }
        return std::move(result);
    }

private:
    RichText::Letter& Add(char32_t character) {
        return result.letters.emplace_back(
            RichText::Letter{character, {}, sizes.back(), colors.back(), alpha, noBreak, link});
    }

    void AddText(std::string_view text) {
        // Translate puts this mark before a term it can't find; here it is dropped and reported.
        static const char32_t unknownTerm = Utf8::Decode(Localisation::UnknownTermMark).front();
        for (const char32_t character :
             Utf8::Decode(upper ? App::Current().Localisation.Formats().Upper(text) : text)) {
            if (character == unknownTerm) {
                result.missing = true;
            } else {
                Add(character);
            }
        }
    }

    void AddSprite(std::string_view tag) {
        const Sprite sprite =
            App::Current().Sprites.Find(fmt::format("{}/{}", Attribute(tag, "sprite"), Attribute(tag, "name")));
        result.missing |= !sprite;
        if (!sprite) return;
        RichText::Letter& letter = Add(RichText::SpriteCharacter);
        letter.sprite = sprite;
        // Replaces the colour of the surrounding text, even when the tag names none; the sprite
        // then keeps its own colours.
        letter.color = ParseColor(Attribute(tag, "color"));
    }

    bool PushSize(std::string_view value) {
        const bool percent = value.ends_with('%');
        const auto number = ParseNumber<float>(value.substr(0, value.size() - percent));
        // Written as a negated range so that NaN, which from_chars accepts, is refused as well.
        if (!number || !(*number > 0 && *number <= 1000)) return false;
        // A percentage is of the size given to Parse, not of the enclosing tag: at 40, "50%"
        // inside "70%" gives 20, not 14.
        sizes.push_back(percent ? sizes.front() * *number / 100 : *number);
        return true;
    }

    bool PushColor(std::string_view value) {
        const std::optional<Color> color = ParseColor(value);
        if (color) colors.push_back(color);
        return color.has_value();
    }

    bool SetAlpha(std::string_view value) {
        // The byte type bounds the value: "#80" gives 128 / 255, about 0.5, and "#100" overflows
        // and is refused. There is no closing tag, so the alpha holds until the next one.
        const auto byte = value.starts_with('#') ? ParseNumber<uint8_t>(value.substr(1), 16) : std::nullopt;
        if (byte) alpha = *byte / 255.f;
        return byte.has_value();
    }

    /// False if it is no tag of ours.
    bool Apply(std::string_view tag) {
        if (tag.starts_with("size=")) return PushSize(Attribute(tag, "size"));
        if (tag.starts_with("color=")) return PushColor(Attribute(tag, "color"));
        if (tag.starts_with("alpha=")) return SetAlpha(Attribute(tag, "alpha"));

        if (tag.starts_with("sprite=")) {
            AddSprite(tag);
        } else if (tag.starts_with("link=")) {
            link = static_cast<int>(result.links.size());
            result.links.emplace_back(Attribute(tag, "link"));
        } else if (tag == "/link") {
            link = -1;
        } else if (tag == "/size") {
            // The first entry is the base, which Add and PushSize rely on, so a surplus closing
            // tag must not remove it.
            if (sizes.size() > 1) sizes.pop_back();
        } else if (tag == "/color") {
            if (colors.size() > 1) colors.pop_back();
        } else if (tag == "nobr" || tag == "/nobr") {
            noBreak = !tag.starts_with('/');
        } else if (tag == "uppercase" || tag == "/uppercase") {
            upper = !tag.starts_with('/');
        } else if (tag == "br" || tag == "lt") {
            Add(tag == "br" ? U'\n' : U'<');
        } else {
            return false;
        }
        return true;
    }

    RichText result;
    std::vector<float> sizes;
    std::vector<std::optional<Color>> colors{std::nullopt};
    float alpha = 1;
    bool noBreak = false, upper = false;
    int link = -1;
};

}  // namespace

RichText RichText::Parse(std::string_view markup, float size) {
    return Parser(size).Run(markup);
}

std::string RichText::Escape(std::string_view text) {
    std::string markup;
    // Going byte by byte is enough, as no part of a longer UTF-8 character equals "<".
    for (const char byte : text) byte == '<' ? markup += "<lt>" : markup += byte;
    return markup;
}

std::string RichText::Plain() const {
    std::u32string characters;
    for (const Letter& letter : letters) {
        if (!letter.sprite) characters += letter.character;
    }
    return Utf8::Encode(characters);
}

std::optional<Color> ParseColor(std::string_view hex) {
    // When nothing but "#" is left, find gives npos, which min turns into the full length.
    hex.remove_prefix(std::min(hex.find_first_not_of('#'), hex.size()));
    const auto number = ParseNumber<uint32_t>(hex, 16);
    if (number && hex.size() == 6) return Color::Hex(*number);
    // "FF800080" splits into the colour FF8000 and the alpha 0x80, about 0.5.
    if (number && hex.size() == 8) return Color::Hex(*number >> 8).WithAlpha((*number & 0xff) / 255.f);
    return {};
}

}  // namespace Engine
