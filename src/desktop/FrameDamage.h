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
    /// More areas than this are merged, as each costs a pass over the frame.
    static constexpr size_t MostAreas = 6;
    /// Damage over this share of the window is drawn as the whole window.
    static constexpr double WholeShare = 0.6;

    /// The parts of a texture changed since the last frame was shown, in texels.
    struct TextureChange {
        int width = 0, height = 0;
        /// Empty: all of it, as when it goes.
        std::vector<Platform::PixelRect> areas;
    };
    using TextureChanges = std::unordered_map<Platform::TextureId, TextureChange>;

    /// What a triangle of `frame` can touch: its bounds rounded outward and widened by a pixel for smoothed edges,
    /// within its clip and the window. Empty if it touches nothing.
    static Platform::PixelRect Bounds(const Platform::DrawList& frame, size_t firstVertex,
                                      const Platform::PixelRect& clip);

    /// The areas of `next` to draw again after `last`, at most MostAreas, none if nothing differs; the whole
    /// window when the two differ in size or background, or when most of it changed.
    static std::vector<Platform::PixelRect> Between(const Platform::DrawList& last, const Platform::DrawList& next,
                                                    const TextureChanges& changedTextures);
};

Platform::PixelRect Intersection(const Platform::PixelRect& a, const Platform::PixelRect& b);
Platform::PixelRect Union(const Platform::PixelRect& a, const Platform::PixelRect& b);
inline bool IsEmpty(const Platform::PixelRect& rect) {
    return rect.width <= 0 || rect.height <= 0;
}

}  // namespace Desktop
