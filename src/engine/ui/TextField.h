#pragma once

#include "engine/core/Event.h"
#include "engine/text/Text.h"
#include "engine/ui/TouchTarget.h"

namespace Engine {

/// One line of plain text that the player edits after tapping it. Enter, the back key or a touch elsewhere ends the
/// edit.
class TextField : public TouchTarget {
public:
    Ref<Text> Label;
    /// Blinks at the end of the text while it is edited. It shares the label's parent.
    Ref<Graphic> Caret;
    /// In characters.
    size_t CharacterLimit = 64;
    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnEndEdit;

    const std::string& Value() const { return value; }
    /// Raises no event.
    void SetValue(std::string_view text);
    bool IsFocused() const;

    // For Input.
    void Type(std::string_view text);
    void Backspace();

    bool IsControl() const override { return true; }
    void OnTap(Vec2) override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    void Edit(std::u32string characters);

    std::string value;
};

}  // namespace Engine
