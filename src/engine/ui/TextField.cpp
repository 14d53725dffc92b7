/*
 * Holds the text as UTF-8 and edits it by code points: typing and backspacing both rebuild the
 * whole text and hand it to Edit, which filters, stores, shows and announces it. Focus is kept by
 * the app's input, not here.
 */
#include "engine/ui/TextField.h"

#include "engine/App.h"
#include "engine/text/Utf8.h"

namespace Engine {

void TextField::SetValue(std::string_view text) {
    value = text;
    if (Label) Label->SetLiteral(value);
}

bool TextField::IsFocused() const {
    return App::Current().Input.Focused() == this;
}

void TextField::Type(std::string_view text) {
    Edit(Utf8::Decode(value) + Utf8::Decode(text));
}

void TextField::Backspace() {
    std::u32string characters = Utf8::Decode(value);
    if (!characters.empty()) characters.pop_back();
    Edit(std::move(characters));
}

void TextField::Edit(std::u32string characters) {
    // Control characters go before the cut, so a pasted line break uses up none of the limit.
    std::erase_if(characters, [](char32_t character) { return character < U' '; });
    const std::string edited = Utf8::Encode(characters.substr(0, CharacterLimit));
    if (edited == value) return;
    SetValue(edited);
    OnValueChanged.Invoke(edited);
}

void TextField::OnTap(Vec2) {
    App::Current().Input.Focus(this);
}

void TextField::OnLateUpdate() {
    if (!Caret || !Label) return;
    // Lit at time 12.3, dark at 12.7.
    Caret->Tint.a = IsFocused() && std::fmod(App::Current().Time(), 1) < 0.6 ? 1 : 0;
    if (IsFocused()) Caret->Owner().SetLocalPosition(Label->Owner().LocalPosition() + Label->EndOfText());
}

void TextField::OnDisable() {
    if (IsFocused()) App::Current().Input.Focus(nullptr);
}

}  // namespace Engine
