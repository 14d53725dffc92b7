#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "platform/Graphics.h"

namespace Engine {

/// What the library knows of one sprite. Lengths are canvas units.
struct SpriteRecord {
    /// The sprite rendered at one density. Its textures are made when they are first drawn.
    struct Rendering {
        float density = 1;
        /// A large picture is kept in bands of rows, a file each, decoded side by side: their heights from the top,
        /// and the width of all. No bands if it is kept whole.
        std::vector<int> bands = {};
        int width = 0;
        Platform::TextureId colour = 0, grey = 0;
        bool unreadable = false;
        /// The frame in which it was last asked for.
        uint64_t lastUsed = 0;
        /// Bytes of pixels of each of its textures, once one is made.
        size_t bytes = 0;
        /// Bytes of its textures that were made ahead of need and have not been drawn since.
        size_t ahead = 0;
    };

    struct Borders {
        float left = 0, top = 0, right = 0, bottom = 0;
        bool operator==(const Borders&) const = default;
    };

    std::string name;
    Vec2 size;
    /// The edges that keep their size when the sprite is stretched.
    Borders slice;
    /// By rising density.
    std::vector<Rendering> renderings;
};

/// A handle to a piece of art, or to none. It is valid as long as the App.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(SpriteRecord* found) : record(found) {}
    /// By its path under assets/art, such as "kit/panel". An unknown name is logged and gives no sprite.
    explicit Sprite(std::string_view name);

    explicit operator bool() const { return record; }
    bool operator==(const Sprite&) const = default;

    std::string_view Name() const { return record ? std::string_view(record->name) : std::string_view(); }
    Vec2 Size() const { return record ? record->size : Vec2{}; }
    SpriteRecord::Borders Slice() const { return record ? record->slice : SpriteRecord::Borders{}; }

private:
    friend class SpriteLibrary;

    SpriteRecord* record = nullptr;
};

}  // namespace Engine
