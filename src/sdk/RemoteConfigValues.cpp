/*
 * Parses a configuration text once and answers typed reads from it. The Holds methods test the
 * kind of a value, and the typed Get methods build on them, returning the fallback when the kind
 * or range doesn't fit. Lookups go through Find, which relies on the constructor leaving an object
 * in values.
 */
#include "sdk/RemoteConfigValues.h"

#include "platform/OutsideJson.h"

namespace Zelmor::Sdk {

RemoteConfigValues::RemoteConfigValues(const std::string& configuration)
    : values(std::make_unique<nlohmann::json>(Platform::OutsideJson::Parse(configuration).value)) {
    // A text such as "[1, 2]" becomes an empty object, so each key then counts as absent.
    if (!values->is_object()) *values = nlohmann::json::object();
}

// Defined here because unique_ptr needs the complete JSON type to delete it, and the header just
// declares that type.
RemoteConfigValues::~RemoteConfigValues() = default;

const nlohmann::json* RemoteConfigValues::Find(std::string_view key) const {
    const auto found = values->find(key);
    return found == values->end() ? nullptr : &*found;
}

bool RemoteConfigValues::HasKey(std::string_view key) const {
    // A key whose value is null still counts as present.
    return Find(key);
}

bool RemoteConfigValues::HoldsBool(std::string_view key) const {
    const nlohmann::json* value = Find(key);
    return value && value->is_boolean();
}

bool RemoteConfigValues::HoldsInt(std::string_view key) const {
    const nlohmann::json* value = Find(key);
    // True for signed and unsigned whole numbers, but not for 3.0, which is parsed as a float.
    return value && value->is_number_integer();
}

bool RemoteConfigValues::HoldsFloat(std::string_view key) const {
    const nlohmann::json* value = Find(key);
    return value && value->is_number();
}

bool RemoteConfigValues::HoldsText(std::string_view key) const {
    const nlohmann::json* value = Find(key);
    return value && value->is_string();
}

bool RemoteConfigValues::GetBool(std::string_view key, bool fallback) const {
    return HoldsBool(key) ? Find(key)->get<bool>() : fallback;
}

int32_t RemoteConfigValues::GetInt(std::string_view key, int32_t fallback) const {
    if (!HoldsInt(key)) return fallback;
    const nlohmann::json& value = *Find(key);
    // Large unsigned numbers are compared before any conversion: 18446744073709551615 read as
    // int64_t would become -1 and pass the range test below.
    if (value.is_number_unsigned()) return value.get<uint64_t>() <= INT32_MAX ? value.get<int32_t>() : fallback;
    const int64_t number = value.get<int64_t>();
    return number >= INT32_MIN && number <= INT32_MAX ? static_cast<int32_t>(number) : fallback;
}

float RemoteConfigValues::GetFloat(std::string_view key, float fallback) const {
    return HoldsFloat(key) ? Find(key)->get<float>() : fallback;
}

int64_t RemoteConfigValues::GetLong(std::string_view key, int64_t fallback) const {
    if (!HoldsInt(key)) return fallback;
    const nlohmann::json& value = *Find(key);
    // 9223372036854775808 is one more than int64_t holds, so it gives the fallback.
    if (value.is_number_unsigned() && value.get<uint64_t>() > INT64_MAX) return fallback;
    return value.get<int64_t>();
}

std::string RemoteConfigValues::GetString(std::string_view key, const std::string& fallback) const {
    return HoldsText(key) ? Find(key)->get<std::string>() : fallback;
}

std::string RemoteConfigValues::GetJson(std::string_view key, const std::string& fallback) const {
    const nlohmann::json* value = Find(key);
    if (!value) return fallback;
    // Text is returned as it is, since dump() would put quotes around it and escape its contents.
    return value->is_string() ? value->get<std::string>() : value->dump();
}

}  // namespace Zelmor::Sdk
