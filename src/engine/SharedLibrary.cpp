/*
 * Tries library names in order, keeps the first handle that opens and looks up symbols in it on
 * request.
 */
#include "engine/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

SharedLibrary::SharedLibrary(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        handle = ::dlopen(name, RTLD_NOW | RTLD_LOCAL);
        if (handle) {
            // Reasons gathered from names that failed earlier no longer apply.
            error.clear();
            return;
        }
        const char* why = ::dlerror();
        if (!error.empty()) error += "; ";
        error += why ? why : std::string("cannot load ") + name;
    }
    if (names.size() == 0) error = "no library named";
}

void* SharedLibrary::Symbol(const char* name) {
    // Leaves the constructor's reason in error.
    if (!handle) return nullptr;
    ::dlerror();
    void* at = ::dlsym(handle, name);
    if (!at) {
        // Must be read before another dl call replaces the message.
        const char* why = ::dlerror();
        error = why ? why : std::string("no symbol ") + name;
    }
    return at;
}

}  // namespace engine
