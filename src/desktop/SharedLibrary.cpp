/*
 * Opens a library at run time and looks up its symbols; a failed opening leaves its message in
 * place, since every later lookup returns null before touching it.
 */
#include "desktop/SharedLibrary.h"

#include <dlfcn.h>
#include <fmt/core.h>

namespace Desktop {

SharedLibrary::SharedLibrary(const char* name)
    : name(name), handle(dlopen(name, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE)) {
    if (!handle) error = fmt::format("{} cannot be opened: {}", name, dlerror());
}

void* SharedLibrary::Address(const char* symbol) {
    if (!handle) return nullptr;
    void* const address = dlsym(handle, symbol);
    if (!address) error = fmt::format("{} has no {}", name, symbol);
    return address;
}

}  // namespace Desktop
