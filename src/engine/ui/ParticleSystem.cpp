/*
 * Throws particles and carries them from birth to removal. Play's burst and OnUpdate's steady rate
 * both go through Emit, which fixes a particle's random values once. OnUpdate then ages and moves
 * the particles and drops the expired ones. Draw changes nothing and works out fade and turn from
 * each age.
 */
#include "engine/ui/ParticleSystem.h"

#include "engine/App.h"
#include "engine/ui/Painter.h"

namespace Engine {

void ParticleSystem::Play() {
    playing = true;
    for (int i = 0; i < Burst; ++i) Emit();
}

void ParticleSystem::Emit() {
    if (Sprites.empty() || Colors.empty()) return;
    const auto draw = [](Range range) { return Chance().Between(range.least, range.most); };
    const float speed = draw(Speed);
    particles.push_back({.sprite = Chance().OneOf(Sprites),
                         .color = Chance().OneOf(Colors),
                         .position = Owner().LocalRect().At({draw({0, 1}), draw({0, 1})}),
                         .velocity = Vec2::Direction(draw(Direction)) * speed,
                         .size = draw(Size),
                         .spin = draw(Spin),
                         .lifetime = draw(Lifetime),
                         .age = 0});
}

void ParticleSystem::OnUpdate() {
    const float seconds = DeltaTime();
    // The fraction left in `owed` carries over to the next frame: a Rate of 30 at 60 frames a
    // second adds 0.5, so one is thrown every second frame.
    for (owed += playing ? Rate * seconds : 0; owed >= 1; --owed) Emit();
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity += Gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::OnDisable() {
    Stop();
    particles.clear();
}

void ParticleSystem::Draw(Painter& painter) {
    for (const Particle& particle : particles) {
        if (!particle.sprite) continue;
        // Full strength for two thirds of the life, then a straight fade: at five sixths, 3 * 1/6
        // gives half.
        const float fade = std::min(1.f, 3 * (1 - particle.age / particle.lifetime));
        const Vec2 size = particle.sprite.Size() * (particle.size / particle.sprite.Size().y);
        painter.Stamp(particle.sprite, Rect::Around({}, size), particle.color.WithAlpha(particle.color.a * fade),
                      Transform::Of(particle.position, particle.spin * particle.age, {1, 1}));
    }
}

}  // namespace Engine
