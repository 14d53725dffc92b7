/*
 * Plays a sound on each tap of the button, either the deal sound or the ordinary click; without a
 * button or a sound manager it stays silent.
 */
#include "game/shell/ButtonSound.h"

#include "engine/ui/Button.h"
#include "game/shell/SoundManager.h"

namespace Game {

void ButtonSound::OnCreate() {
    if (Button* button = Get<Button>()) button->OnTapped.Add(this, &ButtonSound::SoundOnclick);
}

void ButtonSound::SoundOnclick() {
    if (!SoundManager::Instance) return;
    SoundType == Sound::deal ? SoundManager::Instance->DealBtn() : SoundManager::Instance->Click();
}

}  // namespace Game
