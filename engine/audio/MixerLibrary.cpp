/*
 * Loads SDL_mixer at run time and looks its functions up by name once, keeping the outcome in a
 * static for later callers.
 */
#include "engine/audio/MixerLibrary.h"

#include "engine/platform/SharedLibrary.h"

namespace engine {

const MixerLibrary* Mixer(std::string& error) {
    static const LoadedFunctions<MixerLibrary> loaded = [] {
        LoadedFunctions<MixerLibrary> result;
        const SharedLibrary library =
            SharedLibrary::Open({"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"}, result.error);
        if (!library.loaded()) return result;
        MixerLibrary mixer;
#define TAVRIN_MIXER_FIND(name) \
    if (!library.Find(mixer.name, "Mix_" #name, result.error)) return result;
        // Expands to one lookup per listed name, such as Mix_OpenAudio; the first that fails
        // returns before functions is assigned.
        TAVRIN_MIXER_FUNCTIONS(TAVRIN_MIXER_FIND)
#undef TAVRIN_MIXER_FIND
        result.functions = mixer;
        return result;
    }();
    return loaded.Get(error);
}

}  // namespace engine
