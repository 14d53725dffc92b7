/*
 * Decodes pictures through a real SdlGraphics, but keeps textures as plain pictures in a map that
 * a test can inspect. CreateTexture files a picture under a new id, UpdateTexture overwrites a
 * part of it and DestroyTexture drops it. Show and SavePng do nothing and report success.
 */
#pragma once

#include <map>

#include "desktop/SdlGraphics.h"

namespace Testing {

/// Decodes as the game does, and keeps what each texture holds in place of drawing.
class RecordingGraphics : public Platform::Graphics {
public:
    std::optional<Platform::Picture> ReadPicture(const std::filesystem::path& file) override {
        return files.ReadPicture(file);
    }
    bool ReadPictureInto(const std::filesystem::path& file, Platform::Picture& picture, int top) override {
        return files.ReadPictureInto(file, picture, top);
    }
    Platform::TextureId CreateTexture(const Platform::Picture& picture) override {
        // Ids count up from 1 and are not reused after a texture is destroyed.
        made[++last] = picture;
        return last;
    }
    void UpdateTexture(Platform::TextureId texture, int x, int y, const Platform::Picture& part) override {
        Platform::Picture& picture = made.at(texture);
        // A picture created with a size but no pixels gets its full buffer at the first update.
        if (picture.pixels.empty()) picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
        for (int row = 0; row < part.height; ++row) {
            for (int column = 0; column < part.width; ++column) {
                // Pixels lie row by row: in a texture 10 wide, a part at x 2, y 3 starts at index
                // 32.
                picture.pixels.at(static_cast<size_t>(y + row) * picture.width + x + column) =
                    part.pixels.at(static_cast<size_t>(row) * part.width + column);
            }
        }
    }
    void DestroyTexture(Platform::TextureId texture) override { made.erase(texture); }
    bool Show(const Platform::DrawList&, bool) override { return true; }
    bool SavePng(const Platform::DrawList&, const std::filesystem::path&) override { return true; }

    std::map<Platform::TextureId, Platform::Picture> made;

private:
    Desktop::SdlGraphics files;
    Platform::TextureId last = 0;
};

}  // namespace Testing
