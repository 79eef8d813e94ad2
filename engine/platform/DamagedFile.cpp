/*
 * Puts a damaged file's content under a copy name and holds back writes to the original until that
 * has worked. KeepCopy and MoveAway note what is pending and make the first attempt through
 * Settle; WriteAllowed goes through Settle again while anything is pending. Settle looks for a
 * matching copy and a free name, then writes or renames, and clears the pending state only on
 * success.
 */
#include "engine/platform/DamagedFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

namespace engine {
namespace {

// An empty `where` means nothing was kept, and `error` then says why.
struct Outcome {
    std::filesystem::path where;
    bool already = false;
    std::string error;
};

}  // namespace

std::filesystem::path AsidePath(const std::filesystem::path& file, int number) {
    std::filesystem::path aside = file;
    aside += ".bad";
    // Appended in two steps: `"." + std::to_string(number)` trips a false -Wrestrict in GCC 12.
    if (number > 0) {
        aside += '.';
        aside += std::to_string(number);
    }
    return aside;
}

DamagedOriginal::DamagedOriginal(std::string module, std::filesystem::path file)
    : module_(std::move(module)), file_(std::move(file)) {}

bool DamagedOriginal::KeepCopy(std::string bytes) {
    pending_ = Pending::Copy;
    bytes_ = std::move(bytes);
    return Settle(true);
}

bool DamagedOriginal::MoveAway() {
    pending_ = Pending::Move;
    bytes_.clear();
    return Settle(true);
}

bool DamagedOriginal::WriteAllowed() { return pending_ == Pending::None || Settle(false); }

bool DamagedOriginal::Settle(bool firstAttempt) {
    Outcome outcome;
    // The first absent name. Both the rename and the atomic write replace whatever is at their
    // target, so no other name may be used.
    std::optional<std::filesystem::path> free;
    // A free name does not end the search, because a later one may hold the same bytes: with
    // ".bad" gone and a match in ".bad.1", nothing new is written.
    for (int number = 0; number < kAsideCopies && outcome.where.empty(); ++number) {
        const std::filesystem::path aside = AsidePath(file_, number);
        struct stat info {};
        if (::lstat(aside.c_str(), &info) != 0) {
            // Anything but a plain absence (a folder we may not look into, say) counts as taken.
            if (errno == ENOENT && !free) free = aside;
            continue;
        }
        // A file whose bytes cannot be read has no copy to match.
        if (pending_ != Pending::Copy || !S_ISREG(info.st_mode)) continue;
        const SmallFile existing = ReadSmallFile(aside);
        if (existing.status == SmallFile::Status::Read && existing.bytes == bytes_) {
            outcome.where = aside;
            outcome.already = true;
        }
    }
    if (outcome.where.empty()) {
        if (!free) {
            outcome.error = QuotedPath(AsidePath(file_, 0)) + " to " +
                            QuotedPath(AsidePath(file_, kAsideCopies - 1)) + " are all taken";
        } else if (pending_ == Pending::Copy) {
            const FileResult written = WriteFileAtomically(*free, bytes_);
            if (written.ok) outcome.where = *free;
            outcome.error = written.error;
        } else if (::rename(file_.c_str(), free->c_str()) == 0) {
            outcome.where = *free;
        } else {
            outcome.error = "cannot move it to " + QuotedPath(*free) + ": " + ErrnoReason(errno);
        }
    }

    // What is pending, bytes included, stays as it is on failure, so that the next WriteAllowed
    // can try again.
    if (outcome.where.empty()) {
        if (firstAttempt) {
            LogError(module_ + ": cannot keep " + QuotedPath(file_) + " aside (" + outcome.error +
                     "); leaving it as it is and writing nothing over it");
        }
        return false;
    }
    if (outcome.already) {
        LogInfo(module_ + ": the old file is already kept as " + QuotedPath(outcome.where));
    } else {
        LogInfo(module_ +
                (pending_ == Pending::Copy ? ": kept the old file as " : ": moved the old file to ") +
                QuotedPath(outcome.where));
    }
    pending_ = Pending::None;
    bytes_.clear();
    return true;
}

}  // namespace engine
