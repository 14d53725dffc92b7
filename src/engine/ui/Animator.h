#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"

namespace Engine {

/// Plays flip-books on its object's Image. Setting a parameter starts the clip that waits for that value.
class Animator : public Component {
public:
    struct Clip {
        std::string parameter;
        int value = 0;
        std::vector<Sprite> frames;
        float framesPerSecond = 12;
        bool loops = true;
    };

    std::vector<Clip> Clips;

    /// A value that no clip waits for changes nothing.
    void SetInteger(std::string_view parameter, int value);
    void SetBool(std::string_view parameter, bool value) { SetInteger(parameter, value); }

    void OnUpdate() override;

private:
    size_t playing = SIZE_MAX;
    double startedAt = 0;
};

}  // namespace Engine
