/*
 * Gives access to files by names relative to one folder, which FullPath turns into real paths
 * after refusing those that could lead out of it. The constructor takes a lock that lasts as long
 * as its descriptor stays open. Write replaces a file whole by way of a draft, while AppendLine
 * adds to the file in place. Failed file operations are reported by return value, but a bad name
 * throws from every method that takes one.
 */
#include "platform/desktop/player_folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <stdexcept>

#include "engine/assets/data_folder.h"
#include "engine/base/strings.h"

namespace velmora::platform {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kFileMode = 0644;

// Creates the folders that lead to it. On failure errno says why.
int OpenForWriting(const fs::path& path, int flags) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (!error) return open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, kFileMode);
    errno = error.value();
    return -1;
}

}  // namespace

Descriptor::~Descriptor() {
    if (_number >= 0) close(_number);
}

bool Descriptor::WriteAll(std::string_view bytes) const {
    if (_number < 0) return false;
    while (!bytes.empty()) {
        // A write may take only part: if 4 of 10 bytes go out, the next round sends the other 6.
        // An interrupted call returns -1, which removes nothing, and is tried again.
        const ssize_t written = write(_number, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return true;
}

// The lock file is opened inside _path, so _path must stay declared before _lock. An absolute path
// keeps its meaning if the working directory changes.
PlayerFolder::PlayerFolder(const std::string& path)
    : _path(fs::absolute(path).string()), _lock(OpenForWriting(_path + "/lock", 0)) {
    // An existing lock file may open even where no new file can be made, hence the separate check
    // of the folder.
    if (_lock.Number() < 0 || access(_path.c_str(), W_OK) != 0) {
        const std::string reason = std::generic_category().message(errno);
        throw std::runtime_error(fmt::format("{}: the data folder cannot be written ({})", _path, reason));
    }
    if (flock(_lock.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error(fmt::format("{}: another copy of the game is using this data folder", _path));
    }
}

bool PlayerFolder::Exists(std::string_view name) const {
    return access(FullPath(name).c_str(), F_OK) == 0;
}

std::optional<std::string> PlayerFolder::Read(std::string_view name) const {
    try {
        // A bad name still throws, since std::invalid_argument is not a std::runtime_error.
        return ReadWholeFile(FullPath(name));
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

bool PlayerFolder::Write(std::string_view name, std::string_view bytes) {
    const fs::path path = FullPath(name);
    // The draft lies beside its target because rename cannot cross file systems. It is synced
    // before the rename, so a crash leaves the old contents or the new, never half of them.
    const std::string draft = path.string() + ".writing";
    const Descriptor file(OpenForWriting(draft, O_TRUNC));
    if (!file.WriteAll(bytes) || fsync(file.Number()) != 0 || rename(draft.c_str(), path.c_str()) != 0) {
        unlink(draft.c_str());
        return false;
    }
    // Syncing the folder makes the rename itself last. Its result is not checked, as the new file
    // is already in place.
    const Descriptor folder(open(path.parent_path().c_str(), O_RDONLY | O_CLOEXEC));
    fsync(folder.Number());
    return true;
}

bool PlayerFolder::AppendLine(std::string_view name, std::string_view line) {
    return Descriptor(OpenForWriting(FullPath(name), O_APPEND)).WriteAll(fmt::format("{}\n", line));
}

bool PlayerFolder::Delete(std::string_view name) {
    // A file that is already absent counts as deleted.
    return unlink(FullPath(name).c_str()) == 0 || errno == ENOENT;
}

std::string PlayerFolder::UnusedName(std::string_view name) const {
    std::string candidate(name);
    // If "a" and "a.1" exist, the answer is "a.2". The name is not reserved.
    for (int number = 1; Exists(candidate); ++number) candidate = fmt::format("{}.{}", name, number);
    return candidate;
}

std::string PlayerFolder::FullPath(std::string_view name) const {
    const auto escapes = [](const std::string& step) {
        // A leading slash would show up as an empty step, and a null character would cut the path
        // short in the system calls.
        return step.empty() || step == ".." || step.find('\0') != std::string::npos;
    };
    if (std::ranges::any_of(Split(name, '/'), escapes)) {
        throw std::invalid_argument(fmt::format("\"{}\" does not name a file in the data folder", name));
    }
    return fmt::format("{}/{}", _path, name);
}

}  // namespace velmora::platform
