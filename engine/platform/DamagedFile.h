#pragma once
// A preference or save file the game could not use as it was, kept for whoever wants to look at it
// or mend it by hand. It goes to the first free one of "<name>.bad", "<name>.bad.1" … "<name>.bad.5",
// unless one of them already holds the same bytes, so a second damage never costs the first and a
// file that is found damaged at every launch is kept once. Until the original is kept, nothing may
// be written over it: when no copy can be made the original stays as it is and the game runs on
// what it has in memory.
#include <filesystem>
#include <string>

namespace engine {

// "<name>.bad" for 0, "<name>.bad.<number>" after it.
std::filesystem::path AsidePath(const std::filesystem::path& file, int number);
inline constexpr int kAsideCopies = 6;

class DamagedOriginal {
public:
    // `module` starts the log lines ("Prefs", "Save"). Nothing is pending until KeepCopy or MoveAway.
    DamagedOriginal(std::string module, std::filesystem::path file);

    // Keeps `bytes`, the file as it was read, aside. False when no copy could be made: that is
    // logged here, once, and WriteAllowed says false until a copy is made.
    bool KeepCopy(std::string bytes);
    // For a file that could not be read (not a regular file, too large, no permission): renaming it
    // to a free copy name needs no read. False, logged once, when it cannot be moved.
    bool MoveAway();

    // True unless a damaged original is still in place without a copy; in that case each call tries
    // again, quietly, to keep it.
    bool WriteAllowed();

private:
    enum class Pending { None, Copy, Move };
    // Keeps the original if it can; only the first attempt logs a failure.
    bool Settle(bool firstAttempt);

    std::string module_;
    std::filesystem::path file_;
    Pending pending_ = Pending::None;
    std::string bytes_;
};

}  // namespace engine
