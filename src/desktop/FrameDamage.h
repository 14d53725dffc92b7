#pragma once

#include <unordered_map>
#include <vector>

#include "platform/Graphics.h"

namespace Desktop {

/// The parts of the window that must be drawn again to turn the picture of one frame into the next's.
///
/// The two frames' triangles are matched in order, each with an equal one; what is left unmatched in either frame,
/// appeared, moved, changed or went away, and its bounds are damaged. Outside them, every pixel is covered by the
/// same triangles in the same order in both frames, so it keeps its colour.
class FrameDamage {
public:
    /// A frame draws at most this many areas, as each costs a pass over the frame and a draw of each picture in it.
    /// Up to this many are kept as they are, joined only where they overlap.
    static constexpr size_t MostAreas = 16;
    /// More are gathered on a grid of tiles this wide, whose runs, at most MostTileAreas of them on larger tiles
    /// where there would be more, are joined where they waste least.
    static constexpr int Tile = 16;
    static constexpr size_t MostTileAreas = 64;
    /// Damage over this share of the window is drawn as the whole window.
    static constexpr double WholeShare = 0.6;

    /// The parts of a texture changed since the last frame was shown, in texels.
    struct TextureChange {
        int width = 0, height = 0;
        /// Empty: all of it, as when it goes.
        std::vector<Platform::PixelRect> areas;
    };
    using TextureChanges = std::unordered_map<Platform::TextureId, TextureChange>;

    /// Which blocks of a texture have held a texel that is not clear. A clear texel adds nothing to what is under
    /// it, so a triangle that appears, goes or changes its colour changes only the pixels over the other blocks.
    struct Coverage {
        /// About ten pixels of the window at its usual size, where pictures are drawn at three quarters of their
        /// texels' size or a little under: finer blocks damage less, but cost more to look through each frame.
        static constexpr int Block = 12;
        int width = 0, height = 0;
        std::vector<bool> filled;
        /// Blocks all of whose texels are opaque: what is drawn under them does not show. A block written to since
        /// the picture was made is not counted so.
        std::vector<bool> opaque;

        static Coverage Of(const Platform::Picture& picture);
        /// Counts in the texels of `part`, written at `x`, `y`; a block once filled stays so.
        void Add(int x, int y, const Platform::Picture& part);
        int Columns() const { return (width + Block - 1) / Block; }
        int Rows() const { return (height + Block - 1) / Block; }
    };
    using Coverages = std::unordered_map<Platform::TextureId, Coverage>;

    /// Where a triangle's texels lie in the window.
    struct TexelMap;
    /// A triangle or quad that hides what is under it, where its texels are opaque.
    struct Occluder;

    /// The pictures of a frame that hide what is drawn under them, to draw an area from the last that hides it all.
    class Cover {
    public:
        Cover(const Platform::DrawList& frame, const Coverages& coverages);
        ~Cover();
        Cover(const Cover&) = delete;
        Cover& operator=(const Cover&) = delete;
        /// The first vertex of the frame that can show in `area`: that of the last picture that hides all of it, or
        /// 0 where none does.
        size_t FirstShown(const Platform::PixelRect& area) const;
        /// Whether the triangle at `firstVertex` may add anything to `area`: false where all that it reads there is
        /// clear, as in the corners of a round picture.
        bool Shows(size_t firstVertex, const Platform::PixelRect& area) const;
        /// What the triangle at `firstVertex` can touch, as Bounds tells.
        const Platform::PixelRect& BoundsAt(size_t firstVertex) const { return bounds[firstVertex]; }
        /// What all the triangles of a batch can touch.
        const Platform::PixelRect& Reach(size_t batch) const { return reach[batch]; }

    private:
        /// Of each vertex that begins a triangle, and of each batch.
        std::vector<Platform::PixelRect> bounds, reach;
        std::vector<Occluder> occluders;
        std::vector<TexelMap> maps;
        /// Of each vertex that begins a triangle in `maps`, its place there; otherwise -1.
        std::vector<int32_t> mapOf;
    };

    /// `areas` joined, where they overlap and then where they waste least, until at most `most` are left.
    static std::vector<Platform::PixelRect> Joined(std::vector<Platform::PixelRect> areas, size_t most);

    /// What a triangle of `frame` can touch: its bounds rounded outward and widened by a pixel for smoothed edges,
    /// within its clip and the window. Empty if it touches nothing.
    static Platform::PixelRect Bounds(const Platform::DrawList& frame, size_t firstVertex,
                                      const Platform::PixelRect& clip);

    /// The areas of `next` to draw again after `last`, at most MostAreas, none if nothing differs; the whole
    /// window when the two differ in size or background, or when most of it changed.
    static std::vector<Platform::PixelRect> Between(const Platform::DrawList& last, const Platform::DrawList& next,
                                                    const TextureChanges& changedTextures,
                                                    const Coverages& coverages = {});
};

Platform::PixelRect Intersection(const Platform::PixelRect& a, const Platform::PixelRect& b);
Platform::PixelRect Union(const Platform::PixelRect& a, const Platform::PixelRect& b);
inline bool IsEmpty(const Platform::PixelRect& rect) {
    return rect.width <= 0 || rect.height <= 0;
}

}  // namespace Desktop
