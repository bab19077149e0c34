#pragma once
// A library of the system opened when the game first needs it rather than at start: sound and the
// network are not needed for the first frame, and each library linked in is loaded (with everything it
// needs in turn) before main runs.

#include <initializer_list>
#include <string>

namespace engine {

class SharedLibrary {
public:
    // Opens the first of `names` that loads (a Linux soname, then the plain name a phone build ships).
    explicit SharedLibrary(std::initializer_list<const char*> names);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool Loaded() const { return handle != nullptr; }
    // Why no name loaded, or which symbol was missing.
    const std::string& Error() const { return error; }

    // The function of that name, typed as F (`decltype(SomeFunction)`); null, with the reason in
    // Error(), when the library is not loaded or lacks it.
    template <typename F>
    F* Function(const char* name) {
        return reinterpret_cast<F*>(Symbol(name));
    }

private:
    void* Symbol(const char* name);

    // Never closed: a library's own threads and exit handlers may run its code until the process ends.
    void* handle = nullptr;
    std::string error;
};

}  // namespace engine
