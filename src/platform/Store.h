#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace Platform {

/// A typed key/value store. Reads and writes are served from memory; a back end makes them durable.
class Store {
public:
    using Value = std::variant<int64_t, int32_t, bool, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    virtual ~Store() = default;

    bool HasKey(std::string_view key) const { return values.contains(key); }
    const Values& All() const { return values; }

    /// The stored value, or `fallback` if the key is absent or holds another type.
    template <class T>
    T Get(std::string_view key, T fallback) const {
        const auto found = values.find(key);
        const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }

    /// Setting the value that a key already holds is not a change.
    void Set(std::string_view key, Value value);
    bool HasUnflushedChanges() const { return !changed.empty(); }

    /// Makes every change durable in one transaction; with no changes it does nothing.
    /// A failure is logged, and the changes wait for the next flush.
    bool Flush();
    /// The last flush failed, so that what has changed since the last one that worked would be lost with the game.
    bool IsFailing() const { return failing; }
    /// What was stored could not be read, and the store began empty.
    bool BeganAnew() const { return beganAnew; }

    /// Removes every key at once, in memory and on the device.
    void DeleteAll();

protected:
    /// What went wrong, or nothing on success.
    using Failure = std::optional<std::string>;

    /// Writes the present values of `keys`, all or none.
    virtual Failure Write(const Keys& keys) = 0;
    virtual Failure Erase() = 0;

    Values values;
    bool beganAnew = false;

private:
    Keys changed;
    bool failing = false;
};

}  // namespace Platform
