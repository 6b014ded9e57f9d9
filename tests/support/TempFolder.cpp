/*
 * Gives each instance its own folder for as long as it lives. The process id keeps test programs
 * running side by side apart, and the counter separates folders within one process.
 */
#include "support/TempFolder.h"

#include <atomic>
#include <string>
#include <unistd.h>

TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    m_Path = std::filesystem::temp_directory_path() /
             ("mooncap-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // An earlier process with the same id may have left a folder of this name, so it is emptied
    // out first.
    std::filesystem::remove_all(m_Path);
    std::filesystem::create_directories(m_Path);
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // The error code form does not throw on a file system error, which would end the program from
    // inside a destructor.
    std::filesystem::remove_all(m_Path, ec);
}
