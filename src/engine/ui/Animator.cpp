/*
 * Picks a clip by parameter and value, and shows the frame that its age calls for.
 */
#include "engine/ui/Animator.h"

#include "engine/App.h"
#include "engine/ui/Image.h"

namespace Engine {

void Animator::SetInteger(std::string_view parameter, int value) {
    const auto found = std::ranges::find_if(
        Clips, [&](const Clip& clip) { return clip.parameter == parameter && clip.value == value; });
    const size_t index = found - Clips.begin();
    // Asking for the clip that is already playing does not restart it.
    if (found == Clips.end() || index == playing) return;
    playing = index;
    startedAt = App::Current().Time();
    OnUpdate();
}

void Animator::OnUpdate() {
    if (playing >= Clips.size() || Clips[playing].frames.empty()) return;
    const Clip& clip = Clips[playing];
    // At 12 frames a second, half a second gives frame 6: of four frames, a loop shows number 2,
    // and a clip that ends stays on number 3.
    const auto frame = static_cast<size_t>((App::Current().Time() - startedAt) * clip.framesPerSecond);
    if (Image* image = Get<Image>()) {
        image->Sprite = clip.frames[clip.loops ? frame % clip.frames.size() : std::min(frame, clip.frames.size() - 1)];
    }
}

}  // namespace Engine
