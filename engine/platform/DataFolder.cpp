#include "engine/platform/DataFolder.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

namespace engine {
namespace {

std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    // Services and some sandboxes run without HOME; the account entry still knows it.
    if (const passwd* account = ::getpwuid(::getuid()); account && account->pw_dir && *account->pw_dir) {
        return account->pw_dir;
    }
    return {};
}

DataFolderResult Failure(const std::filesystem::path& folder, const std::string& reason) {
    return {folder, "cannot use data folder " + QuotedForLog(folder.native()) + ": " + reason};
}

// Returns 0 or the errno of the step that failed.
int ProbeWritable(const std::filesystem::path& folder) {
    std::string probe = (folder / ".write-probe-XXXXXX").string();
    const int fd = ::mkostemp(probe.data(), O_CLOEXEC);
    if (fd < 0) return errno;
    ::close(fd);
    if (::unlink(probe.c_str()) != 0) return errno;
    return 0;
}

}  // namespace

std::filesystem::path DefaultDataFolder() {
    // Relative values are ignored, as the XDG rules ask: they would depend on the working folder.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        std::filesystem::path base(xdg);
        if (base.is_absolute()) return base / "tavrin";
    }
    const std::filesystem::path home = HomeFolder();
    if (home.empty()) return {};
    return home / ".local" / "share" / "tavrin";
}

DataFolderResult OpenDataFolder(const std::optional<std::filesystem::path>& override) {
    std::filesystem::path folder = override ? *override : DefaultDataFolder();
    if (folder.empty()) {
        return {{},
                override ? "cannot use an empty data folder path"
                         : "cannot find a data folder: neither XDG_DATA_HOME nor HOME is set"};
    }

    std::error_code ec;
    if (folder.is_relative()) {
        std::filesystem::path absolute = std::filesystem::absolute(folder, ec);
        if (ec) return Failure(folder, ec.message());
        folder = std::move(absolute);
    }

    std::filesystem::create_directories(folder, ec);
    if (ec) return Failure(folder, ec.message());
    // create_directories is content with an existing non-folder on some standard libraries.
    if (!std::filesystem::is_directory(folder, ec)) {
        return Failure(folder, ec ? ec.message() : ErrnoReason(ENOTDIR));
    }
    if (int err = ProbeWritable(folder); err != 0) return Failure(folder, ErrnoReason(err));
    return {folder, {}};
}

}  // namespace engine
