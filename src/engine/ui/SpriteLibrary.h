#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "engine/ui/Sprite.h"

namespace Engine {

/// The rendered art. Only the index is read at start; a picture is loaded when it is first drawn.
class SpriteLibrary {
public:
    SpriteLibrary(Platform::Graphics& graphics, std::filesystem::path folder);
    ~SpriteLibrary();

    /// No sprite if the name is unknown.
    Sprite Find(std::string_view name);
    /// The smallest rendering that is sharp at `pixelsPerUnit`; zero if its file cannot be read, or while gathering
    /// if it has not been loaded yet.
    Platform::TextureId Texture(Sprite sprite, float pixelsPerUnit, bool grey);
    void ReleaseTextures();

    /// From now on, a texture that is not loaded yet is noted and given as zero, rather than loaded on the spot.
    /// Textures asked for from now on count as used in `frame`.
    void StartGathering(uint64_t frame) {
        gathering = true;
        now = frame;
    }
    /// Loads the textures noted since StartGathering, decoding their pictures side by side, and stops gathering.
    /// Says whether there were any.
    bool LoadGathered();
    /// Lets go of the textures last used before `frame`; they are loaded again if they are drawn again.
    void ReleaseUnusedBefore(uint64_t frame);

private:
    struct Wanted {
        SpriteRecord::Rendering* rendering;
        std::string name;
        bool grey;
        /// Of its decoded pixels.
        size_t bytes;
    };

    /// Decodes the picture of the rendering, and makes it a texture; zero if it cannot be read.
    Platform::TextureId Load(const Wanted& wanted, std::optional<Platform::Picture> picture);
    std::filesystem::path FileOf(const Wanted& wanted) const;

    Platform::Graphics& graphics;
    std::filesystem::path folder;
    std::map<std::string, SpriteRecord, std::less<>> records;
    bool gathering = false;
    uint64_t now = 0;
    std::vector<Wanted> wanted;
};

}  // namespace Engine
