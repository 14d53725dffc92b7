#pragma once

#include "engine/ui/TouchTarget.h"
#include "game/Prelude.h"

namespace Game {

/// Opens the terms from the link "id1" of the text on its object, and the privacy policy from "id2".
class LinkTextClick : public TouchTarget {
public:
    std::string URL_TERMS_AND_CONDITIONS, URL_PRIVACY_POLICY;
    /// The least area about each letter of a link that takes its touches; the object must be as tall.
    Vec2 Reach;

    bool IsControl() const override { return true; }
    void OnTap(Vec2 worldPoint) override;
};

}  // namespace Game
