#pragma once

#include <filesystem>
#include <future>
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

    /// Until StopPreparing, a texture that is not loaded yet is given as zero and noted to be made ahead of need, a
    /// picture at a time by PrepareSome, in place of those noted before; one asked for counts as used in `frame`, so
    /// that it is kept.
    void StartPreparing(uint64_t frame);
    void StopPreparing();
    /// Makes a texture of a noted picture decoded meanwhile, away from this thread, and starts to decode the next.
    void PrepareSome();
    /// How many pictures a frame has waited for so far, loaded on the spot rather than ahead of need.
    size_t LoadedOnTheSpot() const { return loadedOnTheSpot; }

private:
    struct Wanted {
        SpriteRecord::Rendering* rendering;
        std::string name;
        bool grey;
        /// Of its decoded pixels.
        size_t bytes;
        /// How many times it was asked for while noted.
        size_t uses = 1;
    };

    static bool IsMade(const Wanted& picture);
    /// Lets go of the art made ahead of need and not drawn since, and of what is being decoded ahead.
    void GiveWay();
    void Release(SpriteRecord::Rendering& rendering);
    /// Makes the decoded picture of the rendering a texture; zero if it could not be read.
    Platform::TextureId Load(const Wanted& wanted, std::optional<Platform::Picture> picture);
    /// The file of the picture, or of one of its bands.
    std::filesystem::path FileOf(const Wanted& wanted, size_t band = 0) const;
    /// How many files the picture is decoded from: its bands, or the one.
    static size_t BandsOf(const Wanted& wanted);
    /// The picture of a rendering kept in bands, before any is decoded into it.
    static std::optional<Platform::Picture> StartBands(const Wanted& wanted);
    /// Decodes one band into its rows of the picture; false if its file cannot be read.
    bool DecodeBand(const Wanted& wanted, size_t band, Platform::Picture& into);
    /// Decodes the picture, a band after another; none if a file of it cannot be read.
    std::optional<Platform::Picture> Decode(const Wanted& wanted);

    Platform::Graphics& graphics;
    std::filesystem::path folder;
    std::map<std::string, SpriteRecord, std::less<>> records;
    bool gathering = false, preparingNow = false;
    uint64_t now = 0, releasedBefore = 0;
    size_t loadedOnTheSpot = 0;
    std::vector<Wanted> wanted;
    struct Decoding {
        Wanted picture;
        std::future<std::optional<Platform::Picture>> decoded;
    };
    /// The pictures to make ahead of need, and those being decoded.
    std::vector<Wanted> preparing;
    std::vector<Decoding> decoding;
    /// Of the textures made ahead of need and not drawn since, and of the pictures being decoded ahead.
    size_t bytesAhead = 0;
    /// Of all the textures made, for what is shown and ahead of need.
    size_t bytesHeld = 0;
};

}  // namespace Engine
