/*
 * Lets someone preparing recordings drive the running game from a panel: a tool press either
 * writes the save or flips a switch kept here, and an Apply method then pushes that switch into
 * the active scene. OnUpdate notices a new scene name and calls SetUp, which binds the tools again
 * and reapplies the switches, so they survive scenes while the objects they act on do not. The
 * Apply methods read SceneM, so LookUpSceneManager has to succeed before they run; Bind and SetUp
 * both see to that. Added avatars go from the picker through a routine to AddAvatar, and their
 * textures belong to this component until OnDestroy.
 */
#include "game/shell/MarketingBuildManager.h"

#include <charconv>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SortingLayer.h"
#include "engine/ui/TextField.h"
#include "game/progression/AchievementsManager.h"
#include "game/progression/Missions.h"
#include "game/shell/MarketingComponents.h"
#include "game/shell/PopupController.h"
#include "game/shell/Profile.h"
#include "game/shop/SpecialOffersManager.h"
#include "game/state/SaveSystem.h"
#include "game/table/Betting.h"
#include "game/table/Dealer.h"
#include "game/table/DealerShoe.h"
#include "game/table/Player.h"
#include "platform/FilePicker.h"
#include "platform/Graphics.h"

namespace Game {
namespace {

/// Hides an element from sight alone: the game's own fades of it go on under this.
class MarketingVeil : public Component {
public:
    // A factor from 0, hidden, to 1, untouched.
    float Alpha = 1;
    /// Hidden, it still takes touches unless this is off.
    bool TouchableWhenHidden = true;

    // Multiplies rather than assigns, so a fade at 0.5 stays 0.5 under a veil of 1 and shows as 0
    // under a veil of 0. When the veil lifts, the element appears wherever its own fade has got
    // to.
    void Affect(Placement& placement) const override {
        placement.tint.a *= Alpha;
        if (!TouchableWhenHidden) placement.touchAlpha *= Alpha;
    }
};

// GetOrAdd keeps one veil on an element however often this runs, so repeated calls from SetUp
// replace the factor instead of stacking it. A null element is skipped, which lets callers pass
// unset references.
void Show(Object* element, bool shown, bool touchableWhenHidden = true) {
    if (!element) return;
    MarketingVeil& veil = element->GetOrAdd<MarketingVeil>();
    veil.Alpha = shown ? 1 : 0;
    veil.TouchableWhenHidden = touchableWhenHidden;
}

/// The human's seats at the table.
std::vector<Player*> HumanSeats(const Object& manager) {
    // Keeps the order of the dealer's list, which ApplyPlayerBalance relies on when it takes the
    // last one. Without a Dealer on the manager the result is empty.
    std::vector<Player*> seats;
    if (const Dealer* dealer = manager.Get<Dealer>()) {
        for (const Ref<Player>& seat : dealer->ListOfPlayersOnTable) {
            if (seat && seat->IsMainSeat()) seats.push_back(seat.Get());
        }
    }
    return seats;
}

/// An avatar is shown small and square: the middle square of the picture, at most this many pixels a side.
constexpr int LargestAvatarSide = 512;

// Needs a picture of at least one pixel each way: a side of 0 would make the factor 0 and the
// division below fail. AddAvatar checks this first. A 1920 by 1080 picture has side 1080, left 420
// and top 0.
Platform::Picture SquareAvatar(const Platform::Picture& picture) {
    const int side = std::min(picture.width, picture.height);
    const int left = (picture.width - side) / 2, top = (picture.height - side) / 2;
    // Rounded up, so that the result never exceeds the limit: side 512 gives factor 1 and stays
    // 512, side 513 gives factor 2 and comes out at 256, side 1080 gives 3 and comes out at 360.
    const int factor = (side + LargestAvatarSide - 1) / LargestAvatarSide;
    // The division drops the remainder, so blocks never reach outside the square. Side 1025 with
    // factor 3 gives 341, which reads 1023 pixels and leaves out the last two rows and columns.
    Platform::Picture square{.width = side / factor, .height = side / factor, .pixels = {}};
    square.pixels.reserve(static_cast<size_t>(square.width) * square.height);
    for (int y = 0; y < square.height; ++y) {
        for (int x = 0; x < square.width; ++x) {
            // The mean of the block of pixels that this one stands for.
            int sum[4] = {};
            for (int dy = 0; dy < factor; ++dy) {
                for (int dx = 0; dx < factor; ++dx) {
                    // Pixels lie row by row, so the row is multiplied by the full picture's width,
                    // not by the square's side. The cast comes first so that the product is worked
                    // out in size_t.
                    const size_t at =
                        static_cast<size_t>(top + y * factor + dy) * picture.width + left + x * factor + dx;
                    const Platform::Pixel& pixel = picture.pixels[at];
                    sum[0] += pixel.r, sum[1] += pixel.g, sum[2] += pixel.b, sum[3] += pixel.a;
                }
            }
            const int count = factor * factor;
            const auto mean = [count](int total) { return static_cast<uint8_t>(total / count); };
            square.pixels.push_back({mean(sum[0]), mean(sum[1]), mean(sum[2]), mean(sum[3])});
        }
    }
    return square;
}

// Takes its own copy, so the caller's coloured square stays as it was. Alpha is left alone, and
// the grey version keeps the same outline.
Platform::Picture Grey(Platform::Picture picture) {
    for (Platform::Pixel& pixel : picture.pixels) {
        pixel.r = pixel.g = pixel.b = static_cast<uint8_t>(Color::Bytes(pixel.r, pixel.g, pixel.b).Brightness() * 255);
    }
    return picture;
}

}  // namespace

// Trims spaces at both ends, then takes digits alone: " 250 " gives 250 and "007" gives 7, while
// "-5", "1,000", "2 5" and an empty field give nothing.
std::optional<int64_t> MarketingBuildManager::ReadValue(std::string_view typed) {
    while (!typed.empty() && typed.front() == ' ') typed.remove_prefix(1);
    while (!typed.empty() && typed.back() == ' ') typed.remove_suffix(1);
    if (typed.empty() || !std::ranges::all_of(typed, [](char c) { return c >= '0' && c <= '9'; })) return {};
    int64_t value = 0;
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), value);
    // Two limits are at work: twenty nines overflow int64_t and come back as an error, while
    // 2'000'000'000'000'000'000 fits the type and is turned down by LargestValue.
    if (error != std::errc() || end != typed.data() + typed.size() || value > LargestValue) return {};
    return value;
}

void MarketingBuildManager::OnCreate() {
    App::Current().Scenes.KeepAcrossScenes(Owner());
}

void MarketingBuildManager::OnUpdate() {
    // Runs each frame, before the scene check, so a placeholder gives way as soon as something is
    // typed and returns when the field is emptied.
    for (const auto& [field, placeholder] :
         {std::pair{TextAreaChips, TextAreaPlecaholderChips}, {TextAreaVip, TextAreaPlecaholderVip}}) {
        if (field && placeholder) placeholder->Owner().SetActive(field->Value().empty());
    }
    const std::string& active = App::Current().Scenes.ActiveName();
    // The stored name starts as the splash's, so no set-up happens there; the first scene with
    // another name triggers it.
    if (active == sceneName) return;
    sceneName = active;
    SetUp();
}

// The save's list refers to these records by address, so each is taken out of it before its
// textures go. The records themselves are freed afterwards, with the vector that owns them.
void MarketingBuildManager::OnDestroy() {
    Platform::Graphics& graphics = Services().graphics;
    for (const auto& record : addedAvatars) {
        if (SaveSystem::Instance) std::erase(SaveSystem::Instance->ListOfAvatarImages, Sprite(record.get()));
        for (const SpriteRecord::Rendering& rendering : record->renderings) {
            if (rendering.colour) graphics.DestroyTexture(rendering.colour);
            if (rendering.grey) graphics.DestroyTexture(rendering.grey);
        }
    }
}

// Stores the result in SceneM as well as returning it, and the tools then read SceneM. Any scene
// not named "Menu" is searched for a gameplay manager.
Object* MarketingBuildManager::LookUpSceneManager() {
    const SceneTree& scenes = App::Current().Scenes;
    SceneM = scenes.FindWithTag(scenes.ActiveName() == "Menu" ? "MenuManager" : "GameplayManager");
    return SceneM.Get();
}

// Answers from the last lookup without searching again, so it is as fresh as SceneM is.
bool MarketingBuildManager::AtTable() const {
    return SceneM && SceneM->Tag == "GameplayManager";
}

void MarketingBuildManager::OpenDebugTools() {
    if (!Container || !OpenBtnImage) return;
    Object& button = OpenBtnImage->Owner();
    if (ContainerIsActive) {
        ContainerIsActive = false;
        OpenBtnImage->Fade(0, SlideTime);
        button.MoveX(0, SlideTime);
        // The panel is switched off when its slide ends, not at once, or it would vanish instead
        // of sliding. The flag is tested again because the panel may have been reopened within
        // those 0.2 seconds.
        Container->MoveX(0, SlideTime).Then(this, [this] {
            if (!ContainerIsActive) Container->SetActive(false);
        });
    } else {
        ContainerIsActive = true;
        // Active before it moves, so that the slide in can be seen.
        Container->SetActive(true);
        Container->MoveX(PanelTravel, SlideTime);
        OpenBtnImage->Fade(1, SlideTime);
        button.MoveX(PanelTravel, SlideTime);
        // Refreshes the placeholders too, as the balance may have changed through play since the
        // panel was last open.
        SetUp();
    }
}

void MarketingBuildManager::Bind(const Ref<Button>& button, void (MarketingBuildManager::*tool)()) {
    if (!button) return;
    // SetUp runs for each new scene and each opening of the panel. Without this, handlers would
    // pile up, and two of them would flip a switch and flip it straight back.
    button->OnClick.RemoveAll();
    button->OnClick.Add(this, [this, tool] {
        // Nothing on the splash, which has no scene managers to act on.
        if (LookUpSceneManager()) (this->*tool)();
    });
}

void MarketingBuildManager::SetUp() {
    ShowPlaceholders();
    Bind(SetChipBtn, &MarketingBuildManager::SetChips);
    Bind(SetVipBtn, &MarketingBuildManager::SetVip);
    Bind(HideWalletBtn, &MarketingBuildManager::HideWallet);
    Bind(HidePlayerBalanceBtn, &MarketingBuildManager::HidePlayerBalance);
    Bind(HideBtnsInGameplayBtn, &MarketingBuildManager::HideTableButtons);
    Bind(ShowAlternativeBtnsGameplayBtn, &MarketingBuildManager::ShowAlternativeButtons);
    Bind(SplitShowHideBtn, &MarketingBuildManager::SwapAlternativeSplit);
    Bind(SplitBtn, &MarketingBuildManager::NextSplitValue);
    Bind(WinRateBtn, &MarketingBuildManager::FlipWinRate);
    Bind(HandBtn, &MarketingBuildManager::FlipHand);
    Bind(ResetLuckyTimersBtn, &MarketingBuildManager::ResetLuckyTimers);
    Bind(LoadImageBtn, &MarketingBuildManager::LoadImage);
    Bind(AddMissionBtn, &MarketingBuildManager::AddMission);
    Bind(AddAchievementsBtn, &MarketingBuildManager::AddAchievements);

    // The buttons are bound by now, so they are ready even where no manager is found. The Apply
    // methods below dereference SceneM and must not run without one. They set state rather than
    // flip it, so running them again is harmless.
    if (!LookUpSceneManager()) return;
    ApplyWallet();
    ApplyPlayerBalance();
    ApplyTableButtons();
    ApplyAlternativeButtons();
    ApplyAlternativeSplit();
    ApplySplitValue();
    ApplyWinRate();
    ApplyHand();
}

void MarketingBuildManager::ShowPlaceholders() {
    if (!SaveSystem::Instance) return;
    if (TextAreaPlecaholderChips)
        TextAreaPlecaholderChips->SetLiteral(fmt::format("{}", SaveSystem::Instance->ChipsInGame));
    if (TextAreaPlecaholderVip) TextAreaPlecaholderVip->SetLiteral(fmt::format("{}", SaveSystem::Instance->VipPoints));
}

// The values

void MarketingBuildManager::SetChips() {
    // A missing field and a text that cannot be read both end as no value, and then neither the
    // save nor the field is touched.
    const std::optional<int64_t> value = TextAreaChips ? ReadValue(TextAreaChips->Value()) : std::nullopt;
    if (!value) return Log::Warning("The marketing panel takes a whole number of chips from 0 to {}", LargestValue);
    // The save is written before the header and the seats are told to refresh.
    SaveSystem::Instance->ChipsInGame = *value;
    SaveSystem::Instance->Save();
    if (Profile* header = SceneM->Get<Profile>()) header->SetChipsAndVip(true, false);
    if (AtTable()) {
        for (Player* seat : HumanSeats(*SceneM)) seat->SetChips();
    }
    // Emptying the field makes OnUpdate bring back the placeholder, which ShowPlaceholders has
    // just given the new balance.
    TextAreaChips->SetValue("");
    ShowPlaceholders();
}

// The same course as SetChips, with the header's other flag and the seats' VIP image.
void MarketingBuildManager::SetVip() {
    const std::optional<int64_t> value = TextAreaVip ? ReadValue(TextAreaVip->Value()) : std::nullopt;
    if (!value)
        return Log::Warning("The marketing panel takes a whole number of VIP points from 0 to {}", LargestValue);
    SaveSystem::Instance->VipPoints = *value;
    SaveSystem::Instance->Save();
    if (Profile* header = SceneM->Get<Profile>()) header->SetChipsAndVip(false, true);
    if (AtTable()) {
        for (Player* seat : HumanSeats(*SceneM)) seat->SetVipImage();
    }
    TextAreaVip->SetValue("");
    ShowPlaceholders();
}

// Hiding and showing

void MarketingBuildManager::HideWallet() {
    WallerIsActive = !WallerIsActive;
    ApplyWallet();
}

// Not limited to tables: it acts in any scene whose manager carries SpecialOffersManager.
void MarketingBuildManager::ApplyWallet() {
    if (const SpecialOffersManager* offers = SceneM->Get<SpecialOffersManager>())
        Show(offers->PurseGO.Get(), WallerIsActive);
}

void MarketingBuildManager::HidePlayerBalance() {
    PlayerBlanceIsActive = !PlayerBlanceIsActive;
    ApplyPlayerBalance();
}

void MarketingBuildManager::ApplyPlayerBalance() {
    if (!AtTable()) return;
    const std::vector<Player*> seats = HumanSeats(*SceneM);
    // Veils the balance of the last human seat in the dealer's list; with nobody seated there is
    // nothing to veil.
    if (!seats.empty()) Show(seats.back()->ChipBalanceGO.Get(), PlayerBlanceIsActive);
}

void MarketingBuildManager::HideTableButtons() {
    GameplayBtnsIsActive = !GameplayBtnsIsActive;
    ApplyTableButtons();
}

void MarketingBuildManager::ApplyTableButtons() {
    const MarketingComponents* table = AtTable() ? SceneM->Get<MarketingComponents>() : nullptr;
    if (!table) return;
    // These keep the default for touches, so a hidden button still works when pressed where it
    // would be.
    for (const Ref<Object>& button :
         {table->DealBtn, table->ClearBtn, table->DoubleBtn, table->RepeatBtn, table->ChipScrollrectBtn,
          table->SurrenderBtn, table->HintBtn, table->StandBtn, table->HitBtn, table->DoubleDownBtn, table->SplitBtn}) {
        Show(button.Get(), GameplayBtnsIsActive);
    }
    // The reminder alone lets touches through while hidden: it floats over the felt.
    Show(table->LuckyReminderBtn.Get(), GameplayBtnsIsActive, false);
}

void MarketingBuildManager::ShowAlternativeButtons() {
    AlternativeGameplayBtnsIsActive = !AlternativeGameplayBtnsIsActive;
    ApplyAlternativeButtons();
}

void MarketingBuildManager::ApplyAlternativeButtons() {
    const MarketingComponents* table = AtTable() ? SceneM->Get<MarketingComponents>() : nullptr;
    Betting* betting = table ? SceneM->Get<Betting>() : nullptr;
    if (!betting) return;
    if (table->MarketingContainerPlayingPhase)
        table->MarketingContainerPlayingPhase->SetActive(AlternativeGameplayBtnsIsActive);
    if (table->MarketingContainerBettingPhase)
        table->MarketingContainerBettingPhase->SetActive(AlternativeGameplayBtnsIsActive);
    // The handlers outlive this call, so they hold a Ref and test it at each press instead of
    // keeping the bare pointer.
    const Ref<Betting> bets(betting);
    // Clears old handlers in either state, so switching on twice still gives one action per press,
    // and switching off leaves the button without any.
    const auto rebind = [&](const Ref<Button>& button, std::function<void(Betting&)> press) {
        if (!button) return;
        button->OnClick.RemoveAll();
        if (AlternativeGameplayBtnsIsActive) {
            button->OnClick.Add(this, [bets, press] {
                if (bets) press(*bets);
            });
        }
    };
    rebind(table->AlternativeHitBtn, &Betting::HitBtn);
    rebind(table->AlternativeStandBtn, [](Betting& it) { it.StandBtn(false); });
    rebind(table->AlternativeDoubleBtn, &Betting::DoubleDownBtn);
    rebind(table->AlternativeSplitBtn, &Betting::Split);
    rebind(table->AlternativeDealBtn, [](Betting& it) { it.DaelBtn(false); });
}

void MarketingBuildManager::SwapAlternativeSplit() {
    AlternativeSplitBtnIsActive = !AlternativeSplitBtnIsActive;
    ApplyAlternativeSplit();
}

// The double and split buttons take turns: exactly one of the two is active, and it is double
// until the switch is first flipped.
void MarketingBuildManager::ApplyAlternativeSplit() {
    const MarketingComponents* table = AtTable() ? SceneM->Get<MarketingComponents>() : nullptr;
    if (!table) return;
    if (table->AlternativeDoubleBtn) table->AlternativeDoubleBtn->Owner().SetActive(!AlternativeSplitBtnIsActive);
    if (table->AlternativeSplitBtn) table->AlternativeSplitBtn->Owner().SetActive(AlternativeSplitBtnIsActive);
}

// The shoe's switches, which no deal consults

void MarketingBuildManager::NextSplitValue() {
    // Steps through eleven entries and wraps: index 0 is off, 1 is the value 2, 10 is the ace, and
    // (10 + 1) % 11 leads back to 0.
    SplitSelectedIndex = (SplitSelectedIndex + 1) % static_cast<int32_t>(ListOfSplitedCardValue.size());
    ApplySplitValue();
}

// The label changes wherever a manager is found, the shoe at a table alone. A new table's shoe
// gets the choice when SetUp runs there.
void MarketingBuildManager::ApplySplitValue() {
    const int value = GetValueOfSplitedCards();
    if (SplitCardsText) {
        // 11 stands for the ace and -1 for no forced split; the other values are shown as they
        // are.
        const std::string shown = value == 11 ? "A" : value == -1 ? "Off" : fmt::format("{}", value);
        SplitCardsText->Set(fmt::format("Cards:<br>{}", shown));
    }
    if (DealerShoe* shoe = AtTable() ? SceneM->Get<DealerShoe>() : nullptr) {
        shoe->SplitForced = value != -1;
        shoe->ValueOfForcedSplit = value;
    }
}

void MarketingBuildManager::FlipWinRate() {
    WinRate100IsActive = !WinRate100IsActive;
    ApplyWinRate();
}

void MarketingBuildManager::ApplyWinRate() {
    // The label is looked for on the button's first child, so the count is checked before Child(0)
    // is read.
    if (WinRateBtn && WinRateBtn->Owner().ChildCount() > 0) {
        if (Text* label = WinRateBtn->Owner().Child(0).Get<Text>())
            label->SetLiteral(WinRate100IsActive ? "ON" : "OFF");
    }
    if (DealerShoe* shoe = AtTable() ? SceneM->Get<DealerShoe>() : nullptr)
        shoe->WinRate100IsActive = WinRate100IsActive;
}

// The hand

void MarketingBuildManager::FlipHand() {
    HandIsActive = !HandIsActive;
    ApplyHand();
}

void MarketingBuildManager::ApplyHand() {
    // Makes a hand when one is wanted and none is held, so repeated calls leave a single one. If
    // the popups' parent is missing, the switch stays on and the next SetUp tries again.
    if (HandIsActive && !NewHand && HandPrefab) {
        const PopupController* popups = SceneM->Get<PopupController>();
        if (!popups || !popups->ParentObject) return;
        Object& hand = popups->ParentObject->Instantiate(HandPrefab);
        hand.Scale = {1.2f, 1.2f};
        // Over the popups.
        hand.Add<SortingLayer>(150);
        NewHand = hand;
    } else if (!HandIsActive && NewHand) {
        NewHand->Destroy();
        // Clearing the reference lets the next flip make a new hand.
        NewHand = {};
    }
}

// Timers and progress

void MarketingBuildManager::ResetLuckyTimers() {
    // NotificationManager reads the wheel's moment as well: once it is zero, the wheel's reminder
    // falls back to ten minutes.
    SaveSystem::Instance->resetLuckyWheelTicks = 0;
    SaveSystem::Instance->resetLuckySilverTicks = 0;
    SaveSystem::Instance->Save();
}

void MarketingBuildManager::AddMission() {
    if (Missions* missions = SceneM->Get<Missions>()) missions->SpinPlusOneTestButton();
}

void MarketingBuildManager::AddAchievements() {
    if (AchievementsManager* achievements = SceneM->Get<AchievementsManager>()) {
        achievements->TestAddToAchievements();
    }
}

// Avatars from the device

void MarketingBuildManager::LoadImage() {
    // One pick at a time: a second press while the chooser is still awaited is ignored.
    if (!Picker || picking.IsRunning()) return;
    picking = Start(PickAvatar());
}

Routine MarketingBuildManager::PickAvatar() {
    // The answer may come after this routine has ended with its component, so it is kept apart from it.
    const auto chosen = std::make_shared<std::optional<std::vector<std::filesystem::path>>>();
    Picker->Pick({.title = "Load Files and Folders",
                  .acceptLabel = "Load",
                  .filterName = "Images",
                  .extensions = {".jpg", ".png"}},
                 [chosen](std::vector<std::filesystem::path> files) { *chosen = std::move(files); });
    // An empty optional means no answer yet, while an empty list means an answer with no file in
    // it. The chooser is polled once a frame to let its answer arrive.
    while (!*chosen) {
        co_await NextFrame;
        Picker->Poll();
    }
    if ((*chosen)->empty()) co_return;
    AddAvatar((*chosen)->front());
}

// The checks run from cheap to costly, so that size is known before anything is decoded. Each
// failure logs a warning and leaves the avatars unchanged.
void MarketingBuildManager::AddAvatar(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return Log::Warning("No avatar added: {} is not a file", file.string());
    }
    // A photograph is a few megabytes; anything much larger is not worth decoding.
    constexpr std::uintmax_t LargestFile = 64 << 20;
    // The limit is 64 MiB, or 67,108,864 bytes. A size that cannot be read is turned down here
    // too.
    if (const std::uintmax_t bytes = std::filesystem::file_size(file, error); error || bytes > LargestFile) {
        return Log::Warning("No avatar added: {} is too large a file", file.string());
    }
    Platform::Graphics& graphics = Services().graphics;
    const std::optional<Platform::Picture> picture = graphics.ReadPicture(file);
    if (!picture || picture->width < 1 || picture->height < 1) {
        return Log::Warning("No avatar added: {} is not a picture", file.string());
    }
    const Platform::Picture square = SquareAvatar(*picture);
    // Each record sits in its own allocation, so its address holds when the vector grows. The
    // save's list depends on that.
    auto& record = *addedAvatars.emplace_back(std::make_unique<SpriteRecord>());
    // Counted after the record is added, so the first name ends in 1.
    record.name = fmt::format("avatars/added/{}", addedAvatars.size());
    record.size = {static_cast<float>(square.width), static_cast<float>(square.height)};
    // Both textures are made from the same square and so match in size. OnDestroy releases the
    // pair.
    record.renderings.push_back(
        {.density = 1, .colour = graphics.CreateTexture(square), .grey = graphics.CreateTexture(Grey(square))});
    SaveSystem::Instance->ListOfAvatarImages.emplace_back(&record);
    Log::Info("Added the avatar {} from {}", record.name, file.string());
}

}  // namespace Game
