#pragma once
// Where the game keeps what it writes (preferences, saves): `--data-dir`, or the XDG data folder.
// The folder is checked by really writing in it, because permission bits lie (root, read-only
// mounts, ACLs). The check is a snapshot: the folder may still go away later.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

struct DataFolderResult {
    std::filesystem::path path;
    std::string error;  // A sentence naming the folder; empty when the folder is usable.
    bool ok() const { return error.empty(); }
};

// $XDG_DATA_HOME/tavrin when that is set and absolute, else $HOME/.local/share/tavrin. Empty when
// no home folder can be found.
std::filesystem::path DefaultDataFolder();

// Opens the override, or the default when there is none, creating it and its parents when missing.
// A relative override is made absolute so that a later change of working folder cannot move it.
// The caller reports a failure; nothing is logged here.
DataFolderResult OpenDataFolder(const std::optional<std::filesystem::path>& override);

}  // namespace engine
