#include "engine/io/DataFolderLock.h"

#include <cerrno>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {
namespace {
std::string ErrnoText(int code) { return std::error_code(code, std::generic_category()).message(); }

// The process number the holder wrote into the file, or empty when it holds no plain number.
std::string HolderOf(int fd) {
    char text[24] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) return {};
    std::string_view number(text, static_cast<size_t>(n));
    while (!number.empty() && (number.back() == '\n' || number.back() == ' ')) number.remove_suffix(1);
    if (number.empty() || number.size() > 10) return {};
    for (const char c : number)
        if (c < '0' || c > '9') return {};
    return std::string(number);
}
} // namespace

DataFolderLock::Attempt DataFolderLock::Take(const std::string& folder) {
    Attempt attempt;
    const std::string path = folder + "/" + FILE_NAME;
    // A link planted at the path is not followed; a named pipe there does not block the start.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) {
        const int code = errno;
        attempt.problem = "Cannot lock the data folder '" + folder + "' (" + path + ": " + ErrnoText(code) + ")";
        return attempt;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        attempt.problem = "Cannot lock the data folder '" + folder + "' (" + path + " is not a regular file)";
        return attempt;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int code = errno;
        const std::string holder = code == EWOULDBLOCK ? HolderOf(fd) : std::string();
        ::close(fd);
        attempt.heldByAnother = code == EWOULDBLOCK;
        if (attempt.heldByAnother)
            attempt.problem = "Another copy of the game" + (holder.empty() ? "" : " (process " + holder + ")") +
                              " is using the data folder '" + folder + "'; close it first or give this one --data-dir";
        else
            attempt.problem = "Cannot lock the data folder '" + folder + "' (" + path + ": " + ErrnoText(code) + ")";
        return attempt;
    }
    // Who holds it, for the message of a second start; the lock itself does not depend on it.
    const std::string pid = std::to_string(static_cast<long long>(::getpid())) + "\n";
    if (::ftruncate(fd, 0) == 0) (void)!::pwrite(fd, pid.data(), pid.size(), 0);
    attempt.lock = DataFolderLock(fd);
    return attempt;
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : m_Fd(other.m_Fd) { other.m_Fd = -1; }

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        if (m_Fd >= 0) ::close(m_Fd);
        m_Fd = other.m_Fd;
        other.m_Fd = -1;
    }
    return *this;
}

DataFolderLock::~DataFolderLock() {
    // Closing the only descriptor of the open file lets the lock go.
    if (m_Fd >= 0) ::close(m_Fd);
}

} // namespace Engine
