#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Polygon.h"
#include "engine/ui/Sprite.h"

namespace Engine {

/// A sprite stretched over its object's rectangle. A sliced sprite keeps its borders.
class Image : public Graphic {
public:
    enum class Fill { LeftToRight, BottomToTop, Clockwise };

    Image() = default;
    explicit Image(Engine::Sprite sprite) : Sprite(sprite) {}

    Engine::Sprite Sprite;
    /// With no sprite an image shows nothing, or a plain rectangle of its tint if this is set.
    bool Solid = false;
    /// Keeps the sprite's proportions, by cropping it to the rectangle.
    bool Crops = false;
    /// The part that is drawn, from 0 to 1.
    float FillAmount = 1;
    Fill FillMethod = Fill::LeftToRight;
    /// A band of light crosses the sprite as this goes from 0 to 1; at both ends there is none.
    float Shine = 0;
    /// The direction in which the band travels, in degrees.
    float ShineAngle = -20;

    /// Gives the object the sprite's own size.
    void SetNativeSize() { Owner().SizeDelta = Sprite.Size(); }
    Tween FillTo(float amount, float seconds) { return Tween::To(*this, {{&FillAmount, amount}}, seconds); }

    /// Whether it leaves a hole wherever a live Mask lies.
    virtual bool DrawsOutsideMasks() const { return false; }
    void Draw(Painter& painter) override;

private:
    /// A rectangle of the image and the part of the texture on it.
    struct Cell {
        Rect rect, uv;
    };

    void DrawCell(Painter& painter, Platform::TextureId texture, const Cell& cell) const;
    std::vector<Polygon> FilledPart(const Rect& whole, const Rect& cell) const;
    void DrawShine(Painter& painter, Platform::TextureId texture, const Cell& cell, const Polygon& piece) const;
};

}  // namespace Engine
