#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace Platform {

/// Colours are premultiplied by their alpha throughout, so a colour with zero alpha adds light.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
};

/// In window pixels, with y down.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

struct Picture {
    int width = 0, height = 0;
    std::vector<Pixel> pixels;
};

/// Never reused. Zero is no texture: plain colour.
using TextureId = uint32_t;

struct Vertex {
    float x, y;
    Pixel color;
    float u, v;
    bool operator==(const Vertex&) const = default;
};

/// Everything that one frame shows, as triangles from back to front.
struct DrawList {
    struct Batch {
        TextureId texture;
        PixelRect clip;
        int vertexCount;
        bool operator==(const Batch&) const = default;
    };

    int width = 0, height = 0;
    Pixel background;
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    bool operator==(const DrawList&) const = default;
};

class Graphics {
public:
    virtual ~Graphics() = default;

    /// Decodes a PNG or JPEG file; nothing if it is not a picture. Several threads may decode at once; all else
    /// is asked on the engine's thread.
    virtual std::optional<Picture> ReadPicture(const std::filesystem::path& file) = 0;
    /// Decodes a picture of the width of `picture` into its rows from `top`; false if it is not a picture or does
    /// not fit there. Threads may decode into different rows of one picture at once.
    virtual bool ReadPictureInto(const std::filesystem::path& file, Picture& picture, int top) = 0;

    /// A picture with no pixels makes a clear texture of its size, to be written by UpdateTexture.
    virtual TextureId CreateTexture(const Picture& picture) = 0;
    virtual void UpdateTexture(TextureId texture, int x, int y, const Picture& part) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;

    /// Shows `frame`, drawing only what differs from the frame shown last unless `whole`. False if nothing
    /// differed, and nothing was drawn.
    virtual bool Show(const DrawList& frame, bool whole) = 0;
    virtual bool SavePng(const DrawList& frame, const std::filesystem::path& file) = 0;
};

}  // namespace Platform
