#pragma once
// A system library opened while the game runs rather than linked at launch. Every library linked
// at launch is mapped and bound before the first frame can show; one needed only later (the
// network's, with its long chain of dependencies) opens when first used.
// Through SDL, which knows each platform's loader. An opened library stays open for the process.
#include <initializer_list>
#include <optional>
#include <string>

namespace engine {

class SharedLibrary {
public:
    // The first of `names` that opens; one that is not `loaded()`, with the reason in `error`,
    // when none does.
    static SharedLibrary Open(std::initializer_list<const char*> names, std::string& error);

    bool loaded() const { return handle_ != nullptr; }

    // Sets `function` to the library's function `name`; false, with the reason in `error`, when
    // the library lacks it.
    template <class Function>
    bool Find(Function*& function, const char* name, std::string& error) const {
        function = reinterpret_cast<Function*>(Symbol(name, error));
        return function != nullptr;
    }

private:
    explicit SharedLibrary(void* handle) : handle_(handle) {}
    void* Symbol(const char* name, std::string& error) const;

    void* handle_ = nullptr;
};

// A library's table of functions once looked for: all of them, or why not.
template <class Functions>
struct LoadedFunctions {
    std::optional<Functions> functions;
    std::string error;

    const Functions* Get(std::string& reason) const {
        if (!functions) reason = error;
        return functions ? &*functions : nullptr;
    }
};

}  // namespace engine
