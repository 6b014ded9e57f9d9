#pragma once
#include <optional>
#include <string>

namespace Engine {

// One running game per data folder. Each copy keeps the whole preferences file in memory and writes it whole,
// so two copies on one folder would overwrite each other's saves. The lock is an advisory lock (flock) on a
// file in the folder, held for as long as this object lives and let go by the system when the process ends in
// any way, so a killed game never leaves a folder locked.
class DataFolderLock {
public:
    static constexpr const char* FILE_NAME = "mooncap.lock";

    struct Attempt;
    // Takes the lock of `folder`. Without it either another process holds it or the lock file cannot be used
    // (a read-only folder, a file system without locks).
    static Attempt Take(const std::string& folder);

    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    explicit DataFolderLock(int fd) : m_Fd(fd) {}
    int m_Fd = -1;
};

struct DataFolderLock::Attempt {
    std::optional<DataFolderLock> lock;
    bool heldByAnother = false; // another process holds it
    std::string problem;        // without a lock: one line naming the folder (and the holder, when known)
};

} // namespace Engine
