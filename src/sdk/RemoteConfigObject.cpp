/*
 * Stores fetched values in a registered object. The parameter type of each PopulateWithRemoteData
 * overload decides the kind that it passes to the Populate template, which refuses a kind other
 * than the object's own. JSON is kept as text and parsed anew by each GetDataJSON call.
 */
#include "sdk/RemoteConfigObject.h"

#include "platform/OutsideJson.h"

#include "sdk/ZelmManager.h"

namespace Zelmor::Sdk {
namespace {

const char* NameOf(RemoteConfigObject::Type type) {
    using Type = RemoteConfigObject::Type;
    switch (type) {
        case Type::Boolean: return "Boolean";
        case Type::Integer: return "Integer";
        case Type::JSON: return "JSON";
        case Type::Float: return "Float";
        case Type::String: return "String";
        case Type::Long: return "Long";
    }
    return "";
}

}  // namespace

template <class T>
void RemoteConfigObject::Populate(Type kind, T data, const std::string& shown) {
    // Tested before anything is written, so a refused value leaves both the old value and
    // hasValueFromRemote as they were.
    if (type != kind) return ZelmManager::LogError("Remote config loading data type mismatch!");
    hasValueFromRemote = true;
    // The type T picks the constructor and so the field that is filled; the other fields return to
    // their defaults.
    value = RemoteConfigObjectData(std::move(data));
    ZelmManager::LogVerbose(fmt::format("Remote config loaded Key: {0}, Type: {1}, data: {2}", key, NameOf(type),
                                        Platform::OutsideJson::Excerpt(shown)));
}

void RemoteConfigObject::PopulateWithRemoteData(bool data) {
    Populate(Type::Boolean, data, data ? "True" : "False");
}

void RemoteConfigObject::PopulateWithRemoteData(int32_t data) {
    Populate(Type::Integer, data, std::to_string(data));
}

void RemoteConfigObject::PopulateWithRemoteData(float data) {
    Populate(Type::Float, data, fmt::format("{}", data));
}

// Needs a real std::string: a string literal would choose the bool overload, because pointer to
// bool is a standard conversion.
void RemoteConfigObject::PopulateWithRemoteData(const std::string& data) {
    Populate(Type::String, data, data);
}

void RemoteConfigObject::PopulateWithRemoteData(int64_t data) {
    Populate(Type::Long, data, std::to_string(data));
}

void RemoteConfigObject::PopulateWithRemoteData(const nlohmann::json& data) {
    const std::string text = data.dump();
    // The Json wrapper sends the text to JSONValue; a bare string would land in stringValue.
    Populate(Type::JSON, Json{text}, text);
}

nlohmann::json RemoteConfigObject::GetDataJSON() const {
    return value.JSONValue.empty() ? nlohmann::json() : Platform::OutsideJson::Parse(value.JSONValue).value;
}

}  // namespace Zelmor::Sdk
