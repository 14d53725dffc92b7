#pragma once

#include <filesystem>
#include <map>

#include "engine/ui/Sprite.h"

namespace Engine {

/// The rendered art. Only the index is read at start; a picture is loaded when it is first drawn.
class SpriteLibrary {
public:
    SpriteLibrary(Platform::Graphics& graphics, std::filesystem::path folder);
    ~SpriteLibrary();

    /// No sprite if the name is unknown.
    Sprite Find(std::string_view name);
    /// The smallest rendering that is sharp at `pixelsPerUnit`; zero if its file cannot be read.
    Platform::TextureId Texture(Sprite sprite, float pixelsPerUnit, bool grey);
    void ReleaseTextures();

private:
    Platform::Graphics& graphics;
    std::filesystem::path folder;
    std::map<std::string, SpriteRecord, std::less<>> records;
};

}  // namespace Engine
