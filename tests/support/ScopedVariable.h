#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace Testing {

/// Sets an environment variable, or unsets it for a null value, for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name(name) {
        if (const char* present = std::getenv(name)) previous = present;
        Set(value);
    }
    ~ScopedVariable() { Set(previous ? previous->c_str() : nullptr); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

    void Set(const char* value) { value ? setenv(name, value, 1) : unsetenv(name); }

private:
    const char* name;
    std::optional<std::string> previous;
};

}  // namespace Testing
