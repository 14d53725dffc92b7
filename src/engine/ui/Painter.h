#pragma once

#include <span>

#include "engine/core/Screen.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Sprite.h"

namespace Engine {

/// Turns a graphic's shapes, given in its object's own space, into the frame's triangles.
class Painter {
public:
    struct Corner {
        Vec2 position;
        /// (0, 0) is the texture's upper left corner.
        Vec2 uv;
        Color color;
    };

    enum class Blend { Cover, Lighten };

    /// The whole of a texture, as the `uv` of a Quad.
    static constexpr Rect WholeTexture{{0, 1}, {1, 0}};

    Painter(Platform::DrawList& frame, const Screen& screen, const Placement& placement, Color tint);

    const Placement& Place() const { return placement; }
    float PixelsPerUnit() const { return pixelsPerUnit; }
    /// The texture for `sprite` drawn at `enlargement` times its own size; zero if it is unreadable.
    Platform::TextureId TextureOf(Sprite sprite, float enlargement) const;

    /// A convex outline.
    void Fan(Platform::TextureId texture, std::span<const Corner> corners, Blend blend = Blend::Cover);
    /// `uv.min` goes to `rect.min`; `pose` moves the rectangle within the object.
    void Quad(Platform::TextureId texture, const Rect& rect, const Rect& uv, Color top, Color bottom,
              const Transform& pose = {});
    void Stamp(Sprite sprite, const Rect& rect, Color color, const Transform& pose = {});

private:
    Platform::Vertex VertexOf(const Corner& corner, Blend blend) const;

    Platform::DrawList& frame;
    const Placement& placement;
    Color tint;
    float pixelsPerUnit;
    Transform toPixels;
    Platform::PixelRect clip;
};

}  // namespace Engine
