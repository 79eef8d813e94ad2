/*
 * Opens a shared library by trying the given names in order through SDL, then looks functions up
 * in the handle it kept.
 */
#include "engine/platform/SharedLibrary.h"

#include <SDL.h>

namespace engine {

SharedLibrary SharedLibrary::Open(std::initializer_list<const char*> names, std::string& error) {
    for (const char* name : names) {
        if (void* handle = SDL_LoadObject(name)) return SharedLibrary(handle);
        // Overwritten by each failure and not cleared by a later success, so callers test
        // loaded(), not `error`.
        error = std::string("cannot open ") + name + ": " + SDL_GetError();
    }
    return SharedLibrary(nullptr);
}

void* SharedLibrary::Symbol(const char* name, std::string& error) const {
    void* symbol = SDL_LoadFunction(handle_, name);
    if (!symbol) error = std::string("the library has no ") + name + ": " + SDL_GetError();
    return symbol;
}

}  // namespace engine
