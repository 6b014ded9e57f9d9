/*
 * Starts the opener as a child process and polls for its exit code until a deadline, so the caller
 * gets an early failure reported without waiting on a browser that stays open.
 */
#include "engine/platform/DesktopLinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstring>
#include <thread>

// POSIX leaves this declaration to the program; passing it on gives the opener our environment,
// including the desktop session's variables.
extern char** environ;

namespace Engine {

bool DesktopLinkOpener::Open(const std::string& url, std::string& why, const char* opener) {
    // argv takes pointers to writable characters, hence the copies.
    std::string program = opener;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (const int error = posix_spawnp(&pid, opener, nullptr, nullptr, argv, environ); error != 0) {
        why = std::string(opener) + " cannot run (" + std::strerror(error) + "); is xdg-utils installed?";
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(WAIT_SECONDS);
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        // WNOHANG returns 0 at once while the child still runs, which leads to the short sleep
        // below.
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
            why = std::string(opener) + " found no program to open it (" +
                  (WIFEXITED(status) ? "exit code " + std::to_string(WEXITSTATUS(status)) : std::string("killed")) +
                  ")";
            return false;
        }
        if (done < 0) return true; // not ours to wait for (reaped elsewhere): nothing says it failed
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // An exited child stays a zombie until someone waits for it. The thread copies pid because it
    // outlives this call.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}

} // namespace Engine
