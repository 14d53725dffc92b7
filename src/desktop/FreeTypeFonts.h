#pragma once

#include "platform/Fonts.h"

namespace Desktop {

/// Glyphs from FreeType, unhinted, with kerning from HarfBuzz.
class FreeTypeFonts : public Platform::Fonts {
public:
    std::unique_ptr<Platform::Typeface> Open(const std::filesystem::path& file) override;
};

}  // namespace Desktop
