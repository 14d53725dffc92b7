/*
 * Checks a catalogue item with one sale variant, and the reading of dates. The fixture gives the
 * default and the variant their prices, and the tests start sales against the simulated clock,
 * move it past the end and grant the reward. The date cases are independent of the fixture and
 * pair each text with a UTC moment or with nothing.
 */
#include "sdk/IAPItem.h"

#include "sdk/Utilities.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

using namespace std::chrono;
using Zelmor::Sdk::IAPItem;
using Zelmor::Sdk::Utilities;

class CatalogueItem : public Testing::EngineTest {
protected:
    // The metadata goes in by position: the default product comes first, and its sale variant
    // follows.
    CatalogueItem() {
        pack.AllItems()[0].InitializeMetadata({"blackjack.chips1", 0.99, "USD"});
        pack.AllItems()[1].InitializeMetadata({"blackjack.chips1.sale1", 0.495, "USD"});
    }

    system_clock::time_point Now() const { return game.Clock.UtcNow(); }

    IAPItem pack{IAPItem::ProductType::Consumable, "blackjack.chips1", {"blackjack.chips1.sale1"}};
};

TEST_F(CatalogueItem, OffersItsDefaultUntilASaleOfItsOwnVariant) {
    const IAPItem fresh(IAPItem::ProductType::Consumable, "blackjack.chips2", {"blackjack.chips2.sale1"});
    EXPECT_EQ(fresh.ActiveItem().ProductID(), "blackjack.chips2");
    EXPECT_FALSE(fresh.IsSale());
    EXPECT_EQ(fresh.ActiveItem().Price(), "");

    // Neither the default product nor the variant of another pack starts a sale, even with an end
    // that lies ahead.
    pack.SetSaleActiveItem("blackjack.chips1", Now() + hours(1));
    pack.SetSaleActiveItem("blackjack.chips2.sale1", Now() + hours(1));
    EXPECT_FALSE(pack.IsSale());
    pack.SetSaleActiveItem("blackjack.chips1.sale1", Now() + hours(1));
    EXPECT_TRUE(pack.IsSale());
    EXPECT_EQ(pack.ActiveItem().Price(), "USD 0.50");
    EXPECT_EQ(pack.SaleDefaultOldPrice(), "USD 0.99");
    // 0.495 is half of 0.99, hence 50%.
    EXPECT_EQ(pack.SalePercentageDiscount(), "50%");
}

TEST_F(CatalogueItem, CountsDownItsSaleAndEndsItOnce) {
    // More than a day is shown in days and hours, so 29 hours read "1d 05h", while exactly one day
    // still reads as 24 hours.
    const std::pair<system_clock::duration, const char*> cases[] = {
        {days(1) + hours(5), "1d 05h"},
        {days(1), "24 00 00"},
        {hours(3) + minutes(4) + seconds(5), "03 04 05"},
    };
    for (const auto& [left, shown] : cases) {
        pack.SetSaleActiveItem("blackjack.chips1.sale1", Now() + left);
        EXPECT_EQ(pack.TimeToEndSale(), shown);
    }
    int ended = 0;
    pack.OnSaleEnded([&] { ++ended; });
    // The last case left a sale of 11,045 s running, and this moves the clock 11,046 s, one second
    // past its end.
    game.Clock.Advance(3 * 3'600 + 4 * 60 + 6);
    EXPECT_EQ(pack.TimeToEndSale(), "");
    // A second reading after the end must not report the end again.
    EXPECT_EQ(pack.TimeToEndSale(), "");
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(pack.ActiveItem().ProductID(), "blackjack.chips1");
}

TEST_F(CatalogueItem, GrantsThroughItsReward) {
    Testing::LogCapture log;
    // Without a reward this only logs; nothing is thrown.
    pack.AddProduct();
    EXPECT_TRUE(log.Contains("There is no reward set for IAP!"));
    int granted = 0;
    pack.SetReward([&] { ++granted; });
    pack.AddProduct();
    EXPECT_EQ(granted, 1);
}

TEST(Dates, AreReadAsTheUnitedStatesAndIsoWriteThem) {
    const auto at = [](int y, unsigned m, unsigned d, int h, int min, int s) {
        return sys_days(year(y) / month(m) / day(d)) + hours(h) + minutes(min) + seconds(s);
    };
    // Slashes mean month first, so a 31 in front is refused. An offset is taken off to get UTC:
    // 10:00 at +02:00 is 08:00, and 10:00 at -0530 is 15:30. Without an offset the time counts as
    // UTC, and fractions of a second are dropped. Days that do not exist, hours out of range and
    // trailing words give nothing.
    const std::pair<const char*, std::optional<system_clock::time_point>> cases[] = {
        {"12/31/2026 11:59:59 PM", at(2026, 12, 31, 23, 59, 59)},
        {"3/2/2026 12:05 AM", at(2026, 3, 2, 0, 5, 0)},
        {"03/02/2026 17:30:00", at(2026, 3, 2, 17, 30, 0)},
        {"3/2/2026", at(2026, 3, 2, 0, 0, 0)},
        {"2026-03-02T10:00:00Z", at(2026, 3, 2, 10, 0, 0)},
        {"2026-03-02T10:00:00.250+02:00", at(2026, 3, 2, 8, 0, 0)},
        {"2026-03-02 10:00:00", at(2026, 3, 2, 10, 0, 0)},
        {"2026-03-02T10:00:00-0530", at(2026, 3, 2, 15, 30, 0)},
        {"31/12/2026 23:00", std::nullopt},
        {"2/30/2026", std::nullopt},
        {"12/31/2026 13:00 PM", std::nullopt},
        {"2026-03-02T25:00:00Z", std::nullopt},
        {"2026-03-02T10:00:00 tomorrow", std::nullopt},
        {"tomorrow", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, moment] : cases) EXPECT_EQ(Utilities::ParseDateTime(text), moment) << text;
}

}  // namespace
