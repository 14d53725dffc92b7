/*
 * Lays the flag for a result across a hand and takes it away again. Show picks the flag, font and
 * word by the result's enum value and times the fade so that the flag is fully in at ShowTime.
 */
#include "game/table/ResultLabel.h"

#include "engine/text/Text.h"
#include "engine/ui/Image.h"

namespace Game {

void ResultLabel::Show(Result result, size_t cardCount) {
    struct Look {
        Sprite flag;
        Font font;
        /// None for the flag that carries its own word.
        const char* term;
        bool tilted;
    };
    // The rows follow the order of Result, which indexes them.
    const std::array<Look, 5> looks{{{BustFlag, BustLoseFont, "Game.Bust", false},
                                     {LoseFlag, BustLoseFont, "Game.Lose", false},
                                     {PushFlag, PushFont, "Game.Push", true},
                                     {WinFlag, WinFont, "Game.Win", true},
                                     {BlackjackFlag, WinFont, nullptr, false}}};
    const Look& look = looks[static_cast<size_t>(result)];

    Owner().SetAsLastSibling();
    // The flag moves right as the hand grows: 27 for two cards, 40.5 for three.
    Owner().AnchoredPosition.x = 13.5f * static_cast<float>(cardCount);
    BustImage->Sprite = look.flag;
    BustImage->SetNativeSize();
    BustImage->Fade(1, 0.2f).Delay(ShowTime - 0.2f);
    if (!look.term) return;

    BustText->Owner().At(0, look.tilted ? 0 : -7).Rotation = look.tilted ? 8 : 0;
    BustText->Style.font = look.font;
    BustText->SetTerm(look.term).Fade(1, 0.3f);
}

void ResultLabel::Hide() {
    // A fade-in still waiting out its delay would otherwise bring the flag back.
    BustImage->KillTweens();
    BustImage->Fade(0, 0.2f);
    BustText->Fade(0, 0.2f);
}

}  // namespace Game
