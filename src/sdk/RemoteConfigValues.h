#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace Zelmor::Sdk {

/// A fetched configuration: a JSON object read by key, each read with the default for a key that is absent or
/// holds another kind of value.
class RemoteConfigValues {
public:
    /// A text that is not a JSON object holds nothing.
    explicit RemoteConfigValues(const std::string& configuration);
    ~RemoteConfigValues();

    bool HasKey(std::string_view key) const;
    /// Whether the key holds a value of that kind.
    bool HoldsBool(std::string_view key) const;
    bool HoldsInt(std::string_view key) const;
    bool HoldsFloat(std::string_view key) const;
    bool HoldsText(std::string_view key) const;

    bool GetBool(std::string_view key, bool fallback) const;
    int32_t GetInt(std::string_view key, int32_t fallback) const;
    float GetFloat(std::string_view key, float fallback) const;
    int64_t GetLong(std::string_view key, int64_t fallback) const;
    std::string GetString(std::string_view key, const std::string& fallback) const;
    /// The value as JSON text; a text value is taken to hold JSON already.
    std::string GetJson(std::string_view key, const std::string& fallback) const;

private:
    const nlohmann::json* Find(std::string_view key) const;

    std::unique_ptr<nlohmann::json> values;
};

}  // namespace Zelmor::Sdk
