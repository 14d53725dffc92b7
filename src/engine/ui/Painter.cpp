/*
 * Turns shapes in an object's local space into coloured pixel vertices for a draw list. Quad and
 * Stamp come down to Fan, which adds triangles to the current batch. Placement, tint and clip are
 * fixed on construction, so a Painter serves one graphic at one place.
 */
#include "engine/ui/Painter.h"

#include "engine/App.h"

namespace Engine {
namespace {

uint8_t Byte(float channel) {
    return static_cast<uint8_t>(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f);
}

int Whole(float pixels) {
    return static_cast<int>(std::lround(pixels));
}

}  // namespace

Painter::Painter(Platform::DrawList& list, const Screen& screen, const Placement& place, Color graphicTint)
    : frame(list),
      placement(place),
      tint(place.tint * graphicTint),
      pixelsPerUnit(screen.PixelsPerUnit()),
      toPixels(screen.CanvasToPixels() * place.toWorld) {
    const Rect box = screen.CanvasToPixels().Bounds(place.clip);
    clip = {Whole(box.min.x), Whole(box.min.y), Whole(box.Size().x), Whole(box.Size().y)};
}

Platform::TextureId Painter::TextureOf(Sprite sprite, float enlargement) const {
    return App::Current().Sprites.Texture(sprite, pixelsPerUnit * enlargement, placement.grey);
}

Platform::Vertex Painter::VertexOf(const Corner& corner, Blend blend) const {
    Color color = corner.color * tint;
    // Grey is taken after tinting, so a tint can alter the brightness but not bring colour back.
    if (placement.grey) color.r = color.g = color.b = color.Brightness();
    const float alpha = std::clamp(color.a, 0.f, 1.f);
    const Vec2 pixel = toPixels(corner.position);
    // Colours are multiplied by alpha here. White at half alpha is 128 in all four channels;
    // Lighten writes 0 for the last, so under premultiplied blending it adds light and hides
    // nothing behind it.
    return {
        pixel.x,
        pixel.y,
        {Byte(color.r * alpha), Byte(color.g * alpha), Byte(color.b * alpha), Byte(blend == Blend::Cover ? alpha : 0)},
        corner.uv.x,
        corner.uv.y};
}

// The corners must go round a convex outline, since each triangle starts from the first: four give
// 0-1-2 and 0-2-3.
void Painter::Fan(Platform::TextureId texture, std::span<const Corner> corners, Blend blend) {
    if (corners.size() < 3) return;
    // Joins none but the last batch, which keeps the order of drawing. The blend lives in the
    // vertices and needs no batch of its own.
    if (frame.batches.empty() || frame.batches.back().texture != texture || frame.batches.back().clip != clip) {
        frame.batches.push_back({texture, clip, 0});
    }
    const Platform::Vertex hub = VertexOf(corners[0], blend);
    Platform::Vertex previous = VertexOf(corners[1], blend);
    for (const Corner& corner : corners.subspan(2)) {
        const Platform::Vertex next = VertexOf(corner, blend);
        frame.vertices.insert(frame.vertices.end(), {hub, previous, next});
        frame.batches.back().vertexCount += 3;
        previous = next;
    }
}

void Painter::Quad(Platform::TextureId texture, const Rect& rect, const Rect& uv, Color top, Color bottom,
                   const Transform& pose) {
    const auto corner = [&](Vec2 at) { return Corner{pose(rect.At(at)), uv.At(at), at.y > 0 ? top : bottom}; };
    Fan(texture, std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
}

void Painter::Stamp(Sprite sprite, const Rect& rect, Color color, const Transform& pose) {
    if (!sprite) return;
    // The height alone sets the enlargement: a sprite 50 high in a rectangle 100 high asks for a
    // texture at twice the size.
    if (const auto texture = TextureOf(sprite, rect.Size().y / sprite.Size().y)) {
        Quad(texture, rect, WholeTexture, color, color, pose);
    }
}

}  // namespace Engine
