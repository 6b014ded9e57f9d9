/*
 * Reads, appends to and atomically replaces files through POSIX descriptors, and hands failures
 * back as text instead of logging them. A replacement goes through a uniquely named temporary in
 * the target's folder, which is written, flushed, closed and renamed over the target before the
 * folder itself is flushed. Size queries and appends share one opener that accepts regular files
 * only, while whole-file reads do their own checks. Temporaries orphaned by a killed process are
 * recognised later by the marker in their names. The one state kept between calls is an atomic
 * counter that numbers the temporaries.
 */
#include "engine/io/SafeFile.h"

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {
namespace {
// Temporaries are hidden files named ".<target>.mooncap-tmp-<pid>-<n>" in the target's folder.
constexpr std::string_view TEMP_MARKER = ".mooncap-tmp-";

std::string ErrnoText(int code) { return std::error_code(code, std::generic_category()).message(); }

// A null error pointer means the caller wants no description, so every failure path may call this
// unconditionally.
void Fail(std::string* error, const std::string& what) {
    if (error) *error = what;
}

void FailErrno(std::string* error, const std::string& what, int code) { Fail(error, what + ": " + ErrnoText(code)); }

// The folder part of `path` ("." when it has none), and the file name.
std::pair<std::string, std::string> SplitPath(const std::string& path) {
    const std::filesystem::path p(path);
    std::string folder = p.parent_path().string();
    // A bare "prefs.json" gives {".", "prefs.json"}, so the folder can be opened and flushed like
    // any other.
    if (folder.empty()) folder = ".";
    return {folder, p.filename().string()};
}

// A write may take fewer bytes than asked: of 10000 bytes, if 4096 go first, the next call starts
// at offset 4096 with 5904 left. On false, errno still holds the cause, so callers must save it
// before closing.
bool WriteAll(int fd, std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Opens a new, unique temporary beside the target; -1 with errno set on failure.
int CreateTemporary(const std::string& folder, const std::string& name, std::string& tempPath) {
    static std::atomic<unsigned> s_Counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        // For "data/prefs.json" in process 4242 the first name is
        // "data/.prefs.json.mooncap-tmp-4242-0". The pid separates processes and the counter
        // separates threads and retries.
        tempPath = folder + "/." + name + std::string(TEMP_MARKER) + std::to_string(::getpid()) + "-" +
                   std::to_string(s_Counter.fetch_add(1));
        // 0666 so that the final file gets the usual permissions after the umask.
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // O_EXCL makes an existing name fail with EEXIST, and only that is retried, with the next
        // number. Other errors would recur, so they go back at once.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// Some file systems cannot flush a folder; that is no reason to report a failed save.
bool FolderFlushUnsupported(int code) { return code == EINVAL || code == ENOTSUP || code == EBADF; }
} // namespace

bool WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes, std::string* error) {
    if (path.empty()) {
        Fail(error, "no file path given");
        return false;
    }
    const auto [folder, name] = SplitPath(path);
    // A path ending in a slash, such as "saves/", has an empty file name.
    if (name.empty()) {
        Fail(error, "'" + path + "' names a folder, not a file");
        return false;
    }

    std::string tempPath;
    const int fd = CreateTemporary(folder, name, tempPath);
    if (fd < 0) {
        FailErrno(error, "cannot create a temporary file in '" + folder + "'", errno);
        return false;
    }
    // Takes the error code as an argument because unlink may change errno. The descriptor must
    // already be closed by the caller.
    auto abandon = [&](const std::string& what, int code) {
        ::unlink(tempPath.c_str());
        FailErrno(error, what + " '" + tempPath + "'", code);
        return false;
    };
    if (!WriteAll(fd, bytes)) {
        const int code = errno;
        ::close(fd);
        return abandon("cannot write", code);
    }
    // The data must reach the disk before the rename; otherwise a power loss could leave the
    // target's name on a file with missing contents.
    if (::fsync(fd) != 0) {
        const int code = errno;
        ::close(fd);
        return abandon("cannot flush", code);
    }
    if (::close(fd) != 0) return abandon("cannot close", errno);
    // Both names are in one folder, so the rename is a single step: another process opening the
    // path sees either the old file or the new one.
    if (::rename(tempPath.c_str(), path.c_str()) != 0) {
        const int code = errno;
        ::unlink(tempPath.c_str());
        FailErrno(error, "cannot replace '" + path + "'", code);
        return false;
    }

    // The rename is a change to the folder, so the folder needs its own flush to be durable. From
    // here on the new contents are in place and no temporary is left to remove.
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) {
        FailErrno(error, "cannot open folder '" + folder + "' to flush it", errno);
        return false;
    }
    const bool flushed = ::fsync(folderFd) == 0 || FolderFlushUnsupported(errno);
    // Kept before close can overwrite it; meaningful only when the flush failed.
    const int code = errno;
    ::close(folderFd);
    if (!flushed) {
        FailErrno(error, "cannot flush folder '" + folder + "'", code);
        return false;
    }
    return true;
}

namespace {
// An open descriptor of the regular file at `path`, or -1 with *error set (ENOENT left in *missing).
int OpenRegular(const std::string& path, int flags, std::string* error, bool* missing = nullptr) {
    // O_NONBLOCK keeps a named pipe from stalling the open. The mode 0666 matters only when the
    // flags include O_CREAT.
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
    if (fd < 0) {
        const int code = errno;
        if (missing) *missing = code == ENOENT;
        // A link at the path fails O_NOFOLLOW with ELOOP.
        if (code == ELOOP)
            Fail(error, "a link, not a regular file");
        else
            FailErrno(error, "cannot open", code);
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int code = errno;
        ::close(fd);
        FailErrno(error, "cannot inspect", code);
        return -1;
    }
    // The check is made on the open descriptor, not the path, so the file inspected is the one
    // later used even if the path is replaced meanwhile.
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        Fail(error, "not a regular file");
        return -1;
    }
    return fd;
}
} // namespace

std::optional<uint64_t> RegularFileSize(const std::string& path, std::string* error) {
    bool missing = false;
    const int fd = OpenRegular(path, O_RDONLY, error, &missing);
    // A missing file counts as size 0, yet the error text has been filled by then, so callers
    // should judge by the returned value.
    if (fd < 0) return missing ? std::optional<uint64_t>(0) : std::nullopt;
    struct stat info {};
    const bool ok = ::fstat(fd, &info) == 0;
    ::close(fd);
    if (!ok) return std::nullopt;
    return static_cast<uint64_t>(info.st_size);
}

bool AppendToRegularFile(const std::string& path, std::span<const uint8_t> bytes, std::string* error) {
    // O_APPEND puts each write at the file's current end, even when another process has added to
    // it.
    const int fd = OpenRegular(path, O_WRONLY | O_APPEND | O_CREAT, error);
    if (fd < 0) return false;
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of zero bytes sets no errno, so EIO stands in for it. Bytes appended by
            // earlier rounds stay in the file.
            const int code = n < 0 ? errno : EIO;
            ::close(fd);
            FailErrno(error, "cannot write", code);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    if (::close(fd) != 0) {
        FailErrno(error, "cannot close", errno);
        return false;
    }
    return true;
}

// Unlike the opener above, this follows a link at the path and reads the file it leads to.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path, std::string* error, size_t maxBytes) {
    // O_NONBLOCK so that a named pipe at the path cannot block us; it is refused below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        FailErrno(error, "cannot open", errno);
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int code = errno;
        ::close(fd);
        FailErrno(error, "cannot inspect", code);
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        Fail(error, "not a regular file");
        return std::nullopt;
    }
    // Checked before reserving, so an oversized file costs no memory. A file of exactly maxBytes
    // is accepted.
    if (static_cast<uintmax_t>(info.st_size) > maxBytes) {
        ::close(fd);
        Fail(error,
             "file is " + std::to_string(info.st_size) + " bytes, above the limit of " + std::to_string(maxBytes));
        return std::nullopt;
    }

    std::vector<uint8_t> bytes;
    // The size is only a hint for the allocation; the loop reads until end of file, whatever the
    // length has become.
    bytes.reserve(static_cast<size_t>(info.st_size));
    uint8_t chunk[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int code = errno;
            ::close(fd);
            FailErrno(error, "cannot read", code);
            return std::nullopt;
        }
        // The file may have grown since fstat.
        if (bytes.size() + static_cast<size_t>(n) > maxBytes) {
            ::close(fd);
            Fail(error, "file grew above the limit of " + std::to_string(maxBytes) + " bytes while being read");
            return std::nullopt;
        }
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    ::close(fd);
    return bytes;
}

size_t RemoveLeftoverTemporaries(const std::string& folder) {
    size_t removed = 0;
    std::error_code ec;
    // A folder that cannot be opened gives 0, and an error while advancing ends the scan with the
    // count so far.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Separate from the loop's error code, so one file that cannot be inspected or removed
        // does not stop the scan.
        std::error_code entryError;
        // The pid in the name is not compared, so a temporary still being written by a running
        // process would match too; hence the call belongs before any writing starts.
        if (name.size() > 1 && name[0] == '.' && name.find(TEMP_MARKER) != std::string::npos &&
            it->is_regular_file(entryError) && std::filesystem::remove(it->path(), entryError))
            ++removed;
    }
    return removed;
}

} // namespace Engine
