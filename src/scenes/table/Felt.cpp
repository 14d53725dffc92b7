/*
 * Builds the still part of the table, from the room up to the three places, and gives Table the
 * pieces it changes or reads. The layers follow the order of the calls: room, felt, building,
 * printed lines, lettering, then the places. The arrays of positions are all indexed by place,
 * from left to right.
 */
#include "game/shell/effects/ScaleAnim.h"
#include "game/table/Table.h"
#include "scenes/table/Gameplay.h"

namespace Scenes {
namespace {

/// The centre of each place's bet spot.
constexpr std::array<Vec2, Table::SeatCount> BetSpots{{{-548, -98}, {0, -188}, {548, -98}}};
/// The chairs stand at the rail, turned towards the dealer.
constexpr std::array<Vec2, Table::SeatCount> Chairs{{{-618, -318}, {0, -412}, {618, -318}}};
constexpr std::array<float, Table::SeatCount> ChairAngles{-22, 0, 22};

// The stakes word only picks the tray picture, so "low" gives "table/tray_low" and two cities
// share each tray. The skyline's file name comes from the city's name.
std::vector<Table::City> Cities() {
    const auto city = [](std::string_view name, uint32_t felt, uint32_t cards, std::string_view stakes, float rack) {
        return Table::City{Color::Hex(felt), Color::Hex(cards), Sprite(fmt::format("skylines/{}", name)),
                           Sprite(fmt::format("table/tray_{}", stakes)), rack};
    };
    return {city("london", 0x2453c4, 0x8fb0ff, "low", 0.2f),  city("montecarlo", 0xb01c36, 0xff97a6, "low", 1),
            city("lasvegas", 0x1f93cc, 0xa5e0ff, "mid", 1),   city("reno", 0xd05c18, 0xffc08f, "mid", 0.927f),
            city("singapore", 0x7436b4, 0xd2a8ff, "high", 1), city("macau", 0x17904c, 0x98e8b8, "high", 1)};
}

/// The rules are lettered on circles about one hub, far above the table.
Text& AddLettering(Object& parent, float size, float radius, float length) {
    // The hub lies above the text, so a larger radius puts a line lower: 1505 gives y = 1714 -
    // 1505 = 209, 1547 gives 167 and 1590 gives 124. All lines therefore curve in parallel.
    constexpr float hub = 1714;
    constexpr Color ink = Color::Hex(0xf6d77f);
    Text& text = Kit::AddLabel(parent, {.top = ink, .bottom = ink, .tracking = 0.03f}, size, {0, hub - radius},
                               {length, size + 8});
    text.Style.arcRadius = radius;
    return text;
}

// `position` indexes three arrays unchecked, so it must lie between 0 and SeatCount - 1.
Table::Place AddPlace(Object& parent, Table& table, int position) {
    Image& spot = Kit::AddImage(parent, "table/bet_spot", BetSpots[position]);
    spot.Tint.a = 0.3f;

    Object& chair = parent.AddChild({}).At(Chairs[position].x, Chairs[position].y).Sized(200, 150);
    chair.Add<CanvasGroup>();
    // Only the picture is turned. The chair object that carries the button stays upright, and so
    // does the plus.
    Kit::AddImage(chair, "table/chair").Owner().Rotation = ChairAngles[position];
    Object& plus = Kit::AddImage(chair, "kit/round_green", {0, 14}, {76, 76}).Owner();
    Kit::AddImage(plus, "icons/plus", {0, 1}, {42, 42});

    Kit::AddPulse(plus, {.strength = 0.15f, .seconds = 0.6f, .once = true, .starts = true});

    Button& button = Kit::MakeButton(chair, fmt::format("Chair{}", position));
    button.ShowsState = false;
    // The position is captured by value because the loop that supplies it ends long before a
    // click. The table is held by reference and must still exist when the chair is pressed.
    button.OnClick.Add(&table, [&table, position] { table.FreeChairSit(position); });
    return {spot.Owner(), button, plus};
}

}  // namespace

void AddFelt(Object& parent, Object& manager) {
    Table& table = *manager.Get<Table>();
    table.Cities = Cities();

    Kit::AddImage(parent, "table/room");
    table.TableCanvas = Kit::AddImage(parent, "table/felt", {0, 120});
    table.TableBuilding = Kit::AddImage(parent, "", {0, -55}, {1190, 340});
    // At this alpha it stays faint beneath the lines, lettering and places, which are added after
    // it.
    table.TableBuilding->Tint.a = 0.16f;

    Kit::AddImage(parent, "table/felt_lines", {0, 229});
    table.TableInfoText = AddLettering(parent, 46, 1505, 620);
    table.TableInfoDealerText = AddLettering(parent, 27, 1547, 760);
    AddLettering(parent, 27, 1590, 560).SetTerm("Felt.Insurance");

    for (int position = 0; position < std::ssize(table.Places); ++position) {
        table.Places[position] = AddPlace(parent, table, position);
    }
}

}  // namespace Scenes
