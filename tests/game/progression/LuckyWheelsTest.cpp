/*
 * Tests the prize draw of the three lucky wheels in two ways: many seeded draws are compared with
 * each wheel's chance table, and chosen numbers are checked at the borders between segments. Both
 * go through one helper, which turns a chance table into the list that the lookup reads.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/progression/LuckyWheelManager.h"
#include "game/state/GameEconomy.h"

namespace {

using Game::LuckyWheelManager;
namespace Economy = Game::GameEconomy;

int Pick(float r, const Economy::PerSegment<float>& chances) {
    return LuckyWheelManager::ReturnIndexOfWinningField(r, LuckyWheelManager::EditProbabilityList(chances));
}

TEST(LuckyWheelPrizes, EachSegmentComesUpAsOftenAsItsChanceSays) {
    constexpr int draws = 200'000;
    for (const auto* chances : {&Economy::ListOfWinningChanceWheelBronze, &Economy::ListOfWinningChanceWheelSilver,
                                &Economy::ListOfWinningChanceWheelGold}) {
        Engine::Random chance(20'240'601);
        std::array<int, 8> hits{};
        // `at` turns an index outside 0 to 7, a negative one included, into an exception instead
        // of a write outside the array.
        for (int i = 0; i < draws; ++i) ++hits.at(static_cast<size_t>(Pick(chance.Between(0, 100), *chances)));
        for (size_t segment = 0; segment < 8; ++segment) {
            // Hits become a percentage to match the tables: 2,000 hits of 200,000 are 1.0, and the
            // tolerance of 0.16 is 320 hits.
            const double percent = 100.0 * hits[segment] / draws;
            // Seven standard deviations of the rarest segment.
            EXPECT_NEAR(percent, (*chances)[segment], 0.16) << "segment " << segment;
        }
    }
}

TEST(LuckyWheelPrizes, TheEndsAndTheEdgesOfTheRangesFallWhereTheyShould) {
    // Close pairs pin a border from both sides: on bronze, 28.5 is still segment 4 and 28.6 is
    // already 5.
    const struct {
        float r;
        const Economy::PerSegment<float>* wheel;
        int segment;
    } cases[] = {
        {0, &Economy::ListOfWinningChanceWheelBronze, 0},
        // No range holds 1 itself, so it falls back to the first segment.
        {1, &Economy::ListOfWinningChanceWheelBronze, 0},
        {1, &Economy::ListOfWinningChanceWheelGold, 0},
        {100, &Economy::ListOfWinningChanceWheelBronze, 7},
        {100, &Economy::ListOfWinningChanceWheelGold, 7},
        {28.5f, &Economy::ListOfWinningChanceWheelBronze, 4},
        {28.6f, &Economy::ListOfWinningChanceWheelBronze, 5},
        {54.6f, &Economy::ListOfWinningChanceWheelGold, 7},
        {54.5f, &Economy::ListOfWinningChanceWheelGold, 6},
        {16.01f, &Economy::ListOfWinningChanceWheelSilver, 2},
    };
    for (const auto& [r, wheel, segment] : cases) EXPECT_EQ(Pick(r, *wheel), segment) << "r = " << r;
}

}  // namespace
