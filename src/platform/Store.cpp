/*
 * Notes which keys change in memory and hands them to the back end's Write on a flush, which logs
 * only the first of a run of failures.
 */
#include "platform/Store.h"

#include <utility>

#include "platform/Log.h"

namespace Platform {

void Store::Set(std::string_view key, Value value) {
    const auto found = values.find(key);
    // Variants compare type as well as value, so an int32_t 5 over an int64_t 5 is still a change.
    if (found != values.end() && found->second == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    changed.emplace(key);
}

bool Store::Flush() {
    if (changed.empty()) return true;
    if (const Failure failure = Write(changed)) {
        // A full disk fails every frame that saves: one line for the lot.
        if (!std::exchange(failing, true)) Log::Error("Could not save: {}. Each later save tries again.", *failure);
        return false;
    }
    if (std::exchange(failing, false)) Log::Info("Saving works again");
    // Cleared any earlier, the keys of a failed write would not be tried again.
    changed.clear();
    return true;
}

void Store::DeleteAll() {
    values.clear();
    changed.clear();
    if (const Failure failure = Erase()) Log::Error("Could not delete the save: {}", *failure);
}

}  // namespace Platform
