/*
 * Turns one JSON file into a filled ZelmSdkIDs, setting by setting. Load parses the file and hands
 * the object to a Reader, whose overloads are chosen by the type of the field being filled. The
 * value is looked up with Find and checked for its type before it is written, so a field that
 * fails keeps the initialiser it has in the header. A refused setting does not stop the rest,
 * while an unreadable file yields the defaults alone.
 */
#include "sdk/ZelmSdkIDs.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/OutsideJson.h"
#include "sdk/ZelmManager.h"

namespace Zelmor::Sdk {
namespace {

using nlohmann::json;

/// Reads the settings of one file, each into its field, and names those it cannot use.
class Reader {
public:
    // Keeps the settings by reference, so the parsed object must outlive the reader; in Load both
    // are locals and the object is declared first.
    Reader(const json& settings, std::string file) : settings(settings), file(std::move(file)) {}

    void operator()(const char* key, std::string& field) { Take(key, field, &json::is_string); }
    void operator()(const char* key, bool& field) { Take(key, field, &json::is_boolean); }
    void operator()(const char* key, int& field) {
        // A value such as 60.0 is refused too, since the parser stores it as a floating-point
        // number.
        if (const json* value = Find(key); value && !value->is_number_integer()) {
            Refuse(key, "a whole number");
        } else if (value) {
            // Clamped before the cast, so 3000000000 becomes 2147483647 and does not wrap round to
            // a negative number.
            field = static_cast<int>(std::clamp<int64_t>(value->get<int64_t>(), INT32_MIN, INT32_MAX));
        }
    }
    void operator()(const char* key, std::vector<float>& field) {
        const json* value = Find(key);
        if (!value) return;
        // Whole numbers pass as well as fractions, but the length must be exactly four, so the
        // field holds four entries whether it comes from the file or from the default.
        if (!value->is_array() || value->size() != 4 ||
            !std::ranges::all_of(*value, [](const json& part) { return part.is_number(); })) {
            return Refuse(key, "four numbers");
        }
        field = value->get<std::vector<float>>();
    }
    // Rows are gathered aside and moved in only once all have passed, so one bad row leaves the
    // default list whole. A row with counts [0, -1] and time 180 becomes {{0, -1}, 180}, the same
    // as the default row. An empty list is accepted and leaves no rows.
    void operator()(const char* key, std::vector<AdsManager::InterstialTimes>& field) {
        const json* value = Find(key);
        if (!value) return;
        if (!value->is_array()) return Refuse(key, "a list of rows");
        std::vector<AdsManager::InterstialTimes> rows;
        for (const json& row : *value) {
            // A row that lacks the key gives null here and so fails the check below. The is_object
            // test comes first because value() throws on anything but an object.
            const json counts = row.is_object() ? row.value("counts", json()) : json();
            const json time = row.is_object() ? row.value("time", json()) : json();
            if (!counts.is_array() || counts.size() != 2 || !counts[0].is_number_integer() ||
                !counts[1].is_number_integer() || !time.is_number_integer()) {
                return Refuse(key, "rows of {\"counts\": [from, to], \"time\": seconds}");
            }
            rows.push_back({{counts[0].get<int32_t>(), counts[1].get<int32_t>()}, time.get<int32_t>()});
        }
        field = std::move(rows);
    }

private:
    // The pointer leads into settings and is good only as long as they are. A key whose value is
    // null counts as found, so it is reported as having the wrong type and not as missing.
    const json* Find(const char* key) {
        const auto found = settings.find(key);
        if (found != settings.end()) return &*found;
        ZelmManager::LogError(fmt::format("The setting {} is missing from {}; it keeps its default", key, file));
        return nullptr;
    }

    // T is std::string or bool here, and the wording of the refusal rests on that; a third type
    // would be reported as "not a text".
    template <class T>
    void Take(const char* key, T& field, bool (json::*isRightType)() const noexcept) {
        if (const json* value = Find(key); value && !(value->*isRightType)()) {
            Refuse(key, std::is_same_v<T, bool> ? "true or false" : "a text");
        } else if (value) {
            field = value->get<T>();
        }
    }

    void Refuse(const char* key, const char* expected) const {
        ZelmManager::LogError(fmt::format("The setting {} in {} is not {}; it keeps its default", key, file, expected));
    }

    const json& settings;
    std::string file;
};

}  // namespace

ZelmSdkIDs ZelmSdkIDs::Load(const std::filesystem::path& dataFolder, const std::string& name) {
    ZelmSdkIDs ids;
    const std::filesystem::path file = dataFolder / (name + ".json");
    std::ifstream in(file);
    const json settings = Platform::OutsideJson::Parse(in).value;
    // A list or a bare number at the top level is valid JSON but has no keys to look up, so it is
    // treated like an unreadable file. Returning here logs one line in place of one for each
    // setting.
    if (!in.is_open() || !settings.is_object()) {
        ZelmManager::LogError(
            fmt::format("The service settings {} cannot be read; the defaults are used", file.string()));
        return ids;
    }

    Reader read(settings, file.string());
    read("setTargetFramerate", ids.SetTargetFramerate);
    read("androidTargetFramerate", ids.AndroidTargetFramerate);
    read("iosTargetFramerate", ids.IOSTargetFramerate);
    read("isGameCenterEnabled", ids.IsGameCenterEnabled);
    read("appleStoreID", ids.AppleStoreID);
    read("analyticsAndroidID", ids.AnalyticsAndroidID);
    read("analyticsIosAppID", ids.AnalyticsIosAppID);
    read("adsSdkKey", ids.AdsSdkKey);
    read("androidInterstitialUnitID", ids.AndroidInterstitialUnitID);
    read("iosInterstitialUnitID", ids.IosInterstitialUnitID);
    read("androidRewardedUnitID", ids.AndroidRewardedUnitID);
    read("iosRewardedUnitID", ids.IosRewardedUnitID);
    read("androidBannerUnitID", ids.AndroidBannerUnitID);
    read("iosBannerUnitID", ids.IosBannerUnitID);
    read("bannerPosition", ids.BannerPosition);
    read("bannerBackgroundColor", ids.BannerBackgroundColor);
    read("sandboxIntestitialTesting", ids.SandboxIntestitialTesting);
    read("interstitialTimes", ids.InterstitialTimes);
    read("adjustAppToken", ids.AdjustAppToken);
    read("adjustAdsRevEventId", ids.AdjustAdsRevEventId);
    read("adjustTutorialCompleteEventId", ids.AdjustTutorialCompleteEventId);
    read("adjustRewarded1WatchedId", ids.AdjustRewarded1WatchedId);
    read("adjustRewarded5WatchedId", ids.AdjustRewarded5WatchedId);
    read("adjustRewarded10WatchedId", ids.AdjustRewarded10WatchedId);
    read("adjustRewarded20WatchedId", ids.AdjustRewarded20WatchedId);
    read("adjustRewarded50WatchedId", ids.AdjustRewarded50WatchedId);
    return ids;
}

}  // namespace Zelmor::Sdk
