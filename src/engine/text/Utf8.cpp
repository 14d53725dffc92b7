/*
 * Converts between UTF-8 and whole code points with ICU, so that callers can handle text one
 * character at a time.
 */
#include "engine/text/Utf8.h"

#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace Engine::Utf8 {

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    for (int32_t at = 0, length = static_cast<int32_t>(text.size()); at < length;) {
        UChar32 character;
        // Moves `at` past the bytes it has read, which is why the loop has no step of its own.
        U8_NEXT_OR_FFFD(text.data(), at, length, character);
        characters.push_back(static_cast<char32_t>(character));
    }
    return characters;
}

std::string Encode(std::u32string_view characters) {
    icu::UnicodeString wide;
    for (const char32_t character : characters) wide.append(static_cast<UChar32>(character));
    std::string text;
    return wide.toUTF8String(text);
}

}  // namespace Engine::Utf8
