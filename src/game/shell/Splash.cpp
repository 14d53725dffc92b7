/*
 * Copies the SDK's progress to the bar and the label only when it grows: 40 fills the bar to 0.4,
 * and a later 35 changes nothing.
 */
#include "game/shell/Splash.h"

#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "sdk/ZelmManager.h"

namespace Game {

void Splash::OnUpdate() {
    const int progress = Zelmor::Sdk::ZelmManager::I->GetInitializationProgress();
    if (progress <= lastProgerss) return;
    lastProgerss = progress;
    ProgressBarImage->FillAmount = static_cast<float>(progress) / 100;
    ProgressText->Set(Format("{0:N0}\n<size=70>%", progress));
}

}  // namespace Game
