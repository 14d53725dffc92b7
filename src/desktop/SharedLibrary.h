#pragma once

#include <string>

namespace Desktop {

/// A library opened while the game runs rather than loaded with it, for one that brings many libraries of its own
/// and is not needed for the first picture. Once open it stays so for the life of the process, as what it keeps of
/// its own does.
class SharedLibrary {
public:
    /// `name` as the system's loader finds it, such as "libcurl.so.4".
    explicit SharedLibrary(const char* name);

    /// Points `function` at the library's function `name`. False if it has none or is not open, and then Error says
    /// why.
    template <typename Function>
    bool Find(const char* name, Function& function) {
        function = reinterpret_cast<Function>(Address(name));
        return function != nullptr;
    }
    const std::string& Error() const { return error; }

private:
    void* Address(const char* symbol);

    std::string name;
    void* handle = nullptr;
    std::string error;
};

}  // namespace Desktop
