#pragma once

#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Engine {

/// Throws sprites from anywhere in its object's rectangle: sparks, confetti, coins.
class ParticleSystem : public Graphic {
public:
    /// Each particle draws its own value from these.
    struct Range {
        float least, most;
    };

    std::vector<Sprite> Sprites;
    std::vector<Color> Colors{White};
    /// Thrown at once by Play.
    int Burst = 24;
    /// Thrown each second between Play and Stop.
    float Rate = 0;
    Range Lifetime{0.6f, 1.1f};
    Range Size{20, 44};
    Range Speed{150, 420};
    /// Degrees, anticlockwise from the right.
    Range Direction{0, 360};
    /// Degrees a second.
    Range Spin{-180, 180};
    Vec2 Gravity{0, -400};

    void Play();
    /// Those in the air live on.
    void Stop() { playing = false; }
    size_t ParticleCount() const { return particles.size(); }

    void OnUpdate() override;
    void OnDisable() override;
    void Draw(Painter& painter) override;

private:
    struct Particle {
        Sprite sprite;
        Color color;
        Vec2 position, velocity;
        float size, spin, lifetime, age;
    };

    void Emit();

    std::vector<Particle> particles;
    bool playing = false;
    float owed = 0;
};

}  // namespace Engine
