/*
 * Draws a sprite, or a plain rectangle, as one cell or as nine when it has borders. Draw works out
 * each cell's rectangle and texture part, and DrawCell either paints it whole or cuts it into
 * polygons for filling, masks and shine. All cutting is done in the image's local space, and
 * texture coordinates are worked out afterwards from each corner's place in its cell.
 */
#include "engine/ui/Image.h"

#include "engine/App.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Painter.h"

namespace Engine {
namespace {

/// The four lines that cut one axis into border, middle and border.
struct Cuts {
    std::array<float, 4> place, uv;
};

/// Borders too large for the room shrink by `fit`.
Cuts CutAxis(float from, float to, float first, float last, float spriteLength, float fit) {
    return {{from, from + first * fit, to - last * fit, to}, {0, first / spriteLength, 1 - last / spriteLength, 1}};
}

std::vector<Polygon> WithoutMasks(std::vector<Polygon> pieces, const Transform& toWorld) {
    for (const Mask* mask : App::Current().Scenes.Root().GetAllInChildren<Mask>()) {
        const Transform maskToWorld = mask->Owner().LocalToWorld();
        const Rect area = mask->Owner().LocalRect();
        if (!mask->IsLive() || area.IsEmpty() || maskToWorld.IsFlat()) continue;
        Polygon hole = mask->Shape == Mask::Form::Ellipse ? Polygon::Ellipse(area) : Polygon::Of(area);
        // The mask may be turned or scaled differently, so its corners go through world space into
        // this image's own.
        for (Vec2& corner : hole.corners) corner = toWorld.Unapply(maskToWorld(corner));
        // The old pieces are taken out and what the hole leaves of each is put back, so the next
        // mask cuts the remainder.
        for (const Polygon& piece : std::exchange(pieces, {})) {
            std::ranges::move(piece.Without(hole), std::back_inserter(pieces));
        }
    }
    return pieces;
}

// Divides by the size of `rect`, so empty cells must be left out beforehand, as Draw does.
std::vector<Painter::Corner> Textured(const Polygon& piece, const Rect& rect, const Rect& uv) {
    std::vector<Painter::Corner> corners;
    for (const Vec2 point : piece.corners) {
        const Vec2 offset = point - rect.min;
        corners.push_back({point, uv.At({offset.x / rect.Size().x, offset.y / rect.Size().y}), White});
    }
    return corners;
}

}  // namespace

void Image::Draw(Painter& painter) {
    const Rect rect = painter.Place().rect;
    if (painter.Place().VisibleBounds().IsEmpty() || rect.IsEmpty() || FillAmount <= 0) return;
    if (!Sprite) {
        if (Solid) DrawCell(painter, 0, {rect, Painter::WholeTexture});
        return;
    }

    const auto slice = Sprite.Slice();
    const Vec2 size = rect.Size(), native = Sprite.Size();
    if (slice == SpriteRecord::Borders{}) {
        const Vec2 stretch{size.x / native.x, size.y / native.y};
        const float enlargement = std::max(stretch.x, stretch.y);
        // A 100 by 50 sprite in a 200 by 200 rectangle stretches by 2 and 4. Cropping then shows
        // 0.5 of its width and all its height. The negative height below turns the texture
        // upright, as its v runs downwards.
        const Vec2 shown = Crops ? stretch / enlargement : Vec2{1, 1};
        const auto texture = painter.TextureOf(Sprite, enlargement);
        if (texture) DrawCell(painter, texture, {rect, Rect::Around({0.5f, 0.5f}, {shown.x, -shown.y})});
        return;
    }

    const auto texture = painter.TextureOf(Sprite, 1);
    if (!texture) return;
    const auto room = [](float length, float borders) { return borders > length ? length / borders : 1; };
    // Both axes share the smaller fit, so that corners keep their proportions.
    const float fit = std::min(room(size.x, slice.left + slice.right), room(size.y, slice.top + slice.bottom));
    const Cuts x = CutAxis(rect.min.x, rect.max.x, slice.left, slice.right, native.x, fit);
    const Cuts y = CutAxis(rect.min.y, rect.max.y, slice.bottom, slice.top, native.y, fit);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Cell cell{{{x.place[column], y.place[row]}, {x.place[column + 1], y.place[row + 1]}},
                            {{x.uv[column], 1 - y.uv[row]}, {x.uv[column + 1], 1 - y.uv[row + 1]}}};
            if (!cell.rect.IsEmpty()) DrawCell(painter, texture, cell);
        }
    }
}

void Image::DrawCell(Painter& painter, Platform::TextureId texture, const Cell& cell) const {
    const bool shining = Shine > 0 && Shine < 1;
    if (FillAmount >= 1 && !shining && !DrawsOutsideMasks()) {
        return painter.Quad(texture, cell.rect, cell.uv, White, White);
    }

    std::vector<Polygon> pieces = FilledPart(painter.Place().rect, cell.rect);
    if (DrawsOutsideMasks()) pieces = WithoutMasks(std::move(pieces), painter.Place().toWorld);
    for (const Polygon& piece : pieces) {
        painter.Fan(texture, Textured(piece, cell.rect, cell.uv));
        if (shining) DrawShine(painter, texture, cell, piece);
    }
}

// Cuts against the whole image, not the cell, so that the edge runs straight on through all nine
// cells. A clip keeps the side its direction points to. For a clockwise quarter that direction is
// 90 degrees, straight up, which leaves the upper right. Pieces cut to nothing are dropped later
// by Painter::Fan.
std::vector<Polygon> Image::FilledPart(const Rect& whole, const Rect& cell) const {
    const Polygon all = Polygon::Of(cell);
    if (FillAmount >= 1) return {all};
    if (FillMethod == Fill::LeftToRight) return {all.Clipped(whole.At({FillAmount, 0}), {-1, 0})};
    if (FillMethod == Fill::BottomToTop) return {all.Clipped(whole.At({0, FillAmount}), {0, -1})};

    // From twelve o'clock, a half at a time, because a wider wedge is not convex.
    const Vec2 centre = whole.Centre(), behindTheHand = Vec2::Direction(180 - 360 * FillAmount);
    const Polygon right = all.Clipped(centre, {1, 0}), left = all.Clipped(centre, {-1, 0});
    if (FillAmount <= 0.5f) return {right.Clipped(centre, behindTheHand)};
    return {right, left.Clipped(centre, behindTheHand)};
}

// The sprite is added onto itself, so the light keeps to its outline and takes its colours.
void Image::DrawShine(Painter& painter, Platform::TextureId texture, const Cell& cell, const Polygon& piece) const {
    const Rect whole = painter.Place().rect;
    const Vec2 along = Vec2::Direction(ShineAngle);
    // Half the image's length along the band's path. For 200 by 100 and a level path it is 100,
    // the half width is 35, and the crest runs from -135 to 135 about the centre, so the band is
    // wholly outside at both ends.
    const float reach = Vec2{std::abs(along.x), std::abs(along.y)}.Dot(whole.Size()) / 2;
    const float halfWidth = reach * 0.35f;
    const Vec2 crest = whole.Centre() + along * ((2 * Shine - 1) * (reach + halfWidth));

    // The band is drawn as two halves because alpha is blended between corners: each needs corners
    // on the crest, at 0.8, and on its outer edge, at 0.
    for (const Vec2 side : {along, -along}) {
        auto corners =
            Textured(piece.Clipped(crest, side).Clipped(crest + side * halfWidth, -side), cell.rect, cell.uv);
        for (auto& corner : corners) corner.color.a = 0.8f * (1 - (corner.position - crest).Dot(side) / halfWidth);
        painter.Fan(texture, corners, Painter::Blend::Lighten);
    }
}

}  // namespace Engine
