#include "sdk/RemoteConfigManager.h"

#include <nlohmann/json.hpp>

#include "sdk/IAPManager.h"
#include "sdk/RemoteConfigObject.h"
#include "sdk/TimeManager.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

using Origin = Platform::CloudServices::Origin;
using Type = Zelmor::Sdk::RemoteConfigObject::Type;
using Zelmor::Sdk::RemoteConfigObject;

/// A remote configuration with the objects that an application registered, and a catalogue with one sale.
class RemoteObjects : public Testing::EngineTest {
protected:
    using Objects = std::vector<RemoteConfigObject>;

    Zelmor::Sdk::IAPItems items;
    Zelmor::Sdk::TimeManager time;
    std::optional<Objects> objects = Objects{
        {"test", Type::Integer, 100},    {"test", Type::JSON, RemoteConfigObject::Json{}},
        {"name", Type::String, "none"},  {"odd", Type::Integer, true},
        {"big", Type::Long, int64_t{1}},
    };
    Zelmor::Sdk::IAPManager iap{items, time, remote};
    Zelmor::Sdk::RemoteConfigManager remote{iap, objects};
};

TEST_F(RemoteObjects, TakeFetchedValuesOfTheirOwnKindOnly) {
    Testing::LogCapture log;
    remote.OnRemoteConfigDownloaded(Origin::Remote,
                                    R"({"test": 7, "name": {"first": 1}, "big": 9000000000, "odd": 2})");
    const Objects& all = *objects;
    EXPECT_EQ(all[0].GetDataInt(), 7);
    EXPECT_TRUE(all[0].HasRemoteValue());
    // "test" holds no JSON object, and "name" no text.
    EXPECT_FALSE(all[1].HasRemoteValue());
    EXPECT_EQ(all[2].GetDataString(), "none");
    EXPECT_FALSE(all[2].HasRemoteValue());
    EXPECT_TRUE(log.Contains("Remote config loading data type mismatch!"));
    EXPECT_EQ(all[4].GetDataLong(), 9'000'000'000);
    EXPECT_EQ(all[3].GetDataInt(), 2);

    remote.OnRemoteConfigDownloaded(Origin::Remote, R"({"test": {"sale": true}})");
    EXPECT_EQ(all[1].GetDataJSON(), nlohmann::json({{"sale", true}}));
    EXPECT_TRUE(all[1].HasRemoteValue());
}

TEST_F(RemoteObjects, AnAnswerFromThePastOnlyCountsAsAnAnswer) {
    // An object of one kind with a default of another answers zero until a value of its kind comes.
    EXPECT_EQ((*objects)[3].GetDataInt(), 0);
    for (const Origin origin : {Origin::Cached, Origin::Default}) {
        remote.OnRemoteConfigDownloaded(origin, R"({"test": 7})");
        EXPECT_TRUE(remote.HasInitCallback);
        EXPECT_EQ((*objects)[0].GetDataInt(), 100);
    }
}

}  // namespace
