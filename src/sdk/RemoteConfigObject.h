#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Zelmor::Sdk {

/// One value that remote configuration may change, of a kind fixed when it is registered.
class RemoteConfigObject {
public:
    enum class Type { Boolean = 0, Integer = 1, JSON = 2, Float = 3, String = 4, Long = 5 };

    /// JSON text, to tell it apart from a plain text.
    struct Json {
        std::string text = "{}";
    };

    /// Holds one value; the others stay at zero, false or nothing.
    struct RemoteConfigObjectData {
        RemoteConfigObjectData() = default;
        explicit RemoteConfigObjectData(int32_t value) : integerValue(value) {}
        explicit RemoteConfigObjectData(bool value) : booleanValue(value) {}
        explicit RemoteConfigObjectData(Json value) : JSONValue(std::move(value.text)) {}
        explicit RemoteConfigObjectData(float value) : floatValue(value) {}
        explicit RemoteConfigObjectData(std::string value) : stringValue(std::move(value)) {}
        explicit RemoteConfigObjectData(int64_t value) : longValue(value) {}

        int32_t integerValue = 0;
        bool booleanValue = false;
        /// The text of a JSON object; empty for none.
        std::string JSONValue;
        float floatValue = 0;
        std::string stringValue;
        int64_t longValue = 0;
    };

    /// Nothing ties the default's kind to `type`: a default of another kind leaves the value of `type` at zero.
    template <class T>
    RemoteConfigObject(std::string key, Type type, T defaultValue)
        : key(std::move(key)), type(type), value(std::move(defaultValue)) {}
    RemoteConfigObject(std::string key, Type type, const char* defaultValue)
        : RemoteConfigObject(std::move(key), type, std::string(defaultValue)) {}

    /// Takes a fetched value of the object's kind. A value of another kind is logged and changes nothing.
    void PopulateWithRemoteData(bool data);
    void PopulateWithRemoteData(int32_t data);
    void PopulateWithRemoteData(float data);
    void PopulateWithRemoteData(const std::string& data);
    void PopulateWithRemoteData(int64_t data);
    void PopulateWithRemoteData(const nlohmann::json& data);

    bool HasRemoteValue() const { return hasValueFromRemote; }
    const std::string& Key() const { return key; }
    Type TypeOfData() const { return type; }
    bool GetDataBool() const { return value.booleanValue; }
    int32_t GetDataInt() const { return value.integerValue; }
    float GetDataFloat() const { return value.floatValue; }
    int64_t GetDataLong() const { return value.longValue; }
    /// Null if it holds no JSON.
    nlohmann::json GetDataJSON() const;
    const std::string& GetDataString() const { return value.stringValue; }

private:
    template <class T>
    void Populate(Type kind, T data, const std::string& shown);

    bool hasValueFromRemote = false;
    std::string key;
    Type type;
    RemoteConfigObjectData value;
};

}  // namespace Zelmor::Sdk
