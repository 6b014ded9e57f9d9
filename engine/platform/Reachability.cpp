/*
 * Collects callbacks that ask about the network and answers them from a step run each frame, so a
 * caller never waits on a connection. Check queues the callback and starts a probe if none is
 * running; Update polls that probe and passes its result to the queue. The socket version begins a
 * non-blocking connection in BeginProbe and looks at it in PollProbe without waiting. A result
 * known at once is parked in m_Finished, so it takes the same path through Update as a slow one.
 */
#include "engine/platform/Reachability.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>

#include "engine/core/FrameSystems.h"
#include "engine/core/Log.h"

namespace Engine {

namespace {
// Borrowed, not owned; null selects the offline service in Current.
Reachability* g_Current = nullptr;

struct HostAndPort {
    std::string host;
    std::string port;
};

// "host:port" or "[ipv6]:port"; none when either part is missing.
std::optional<HostAndPort> SplitAddress(const std::string& address) {
    HostAndPort result;
    if (!address.empty() && address.front() == '[') {
        const size_t close = address.find(']');
        // The port must follow the bracket directly: "[::1]:443" has its bracket at index 4, which
        // gives host "::1" and port "443".
        if (close == std::string::npos || close + 1 >= address.size() || address[close + 1] != ':') return std::nullopt;
        result.host = address.substr(1, close - 1);
        result.port = address.substr(close + 2);
    } else {
        const size_t colon = address.rfind(':');
        if (colon == std::string::npos) return std::nullopt;
        result.host = address.substr(0, colon);
        result.port = address.substr(colon + 1);
    }
    if (result.host.empty() || result.port.empty()) return std::nullopt;
    return result;
}
} // namespace

// Callbacks still waiting are destroyed with the queue and never called.
Reachability::~Reachability() {
    if (g_Current == this) g_Current = nullptr;
}

void Reachability::Check(Answer answer) {
    if (answer) m_Waiting.push_back(std::move(answer));
    // The step looks up Current() when it runs and does not capture this, so it holds no pointer
    // to a destroyed service. It therefore advances only the service that is current in that
    // frame.
    FrameSystems::Add(FramePhase::AfterInput, FRAME_SYSTEM_NAME, [] { Reachability::Current().Update(); });
    if (m_Probing) return;
    m_Probing = true;
    BeginProbe();
}

void Reachability::Update() {
    if (!m_Probing) return;
    const std::optional<bool> result = PollProbe();
    if (!result) return;
    // The flag and the queue are reset before the callbacks run, so a callback may call Check
    // again: that starts a new probe and fills m_Waiting without disturbing this loop.
    m_Probing = false;
    std::vector<Answer> waiting = std::move(m_Waiting);
    m_Waiting.clear();
    for (Answer& answer : waiting) answer(*result);
}

Reachability& Reachability::Current() {
    static OfflineReachability offline;
    return g_Current ? *g_Current : offline;
}

void Reachability::SetCurrent(Reachability* service) { g_Current = service; }

// A zero, negative, infinite or NaN timeout becomes 3 seconds; an infinite one could not be
// converted to clock ticks for the deadline.
SocketReachability::SocketReachability(std::string address, float timeoutSeconds)
    : m_Address(std::move(address)),
      m_Timeout(std::isfinite(timeoutSeconds) && timeoutSeconds > 0 ? timeoutSeconds : 3.0f) {}

SocketReachability::~SocketReachability() { CloseSocket(); }

void SocketReachability::CloseSocket() {
    if (m_Socket >= 0) ::close(m_Socket);
    m_Socket = -1;
}

// Leaves either a decided m_Finished or a pending m_Socket for PollProbe, after clearing what an
// earlier probe left.
void SocketReachability::BeginProbe() {
    CloseSocket();
    m_Finished.reset();
    m_Deadline =
        std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(m_Timeout);

    const std::optional<HostAndPort> parts = SplitAddress(m_Address);
    if (!parts) {
        Log::Warning("Reachability: no usable address is set (\"" + m_Address +
                     "\"); the internet counts as unreachable");
        m_Finished = false;
        return;
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV; // no name lookup: it could block the frame
    addrinfo* found = nullptr;
    if (const int error = ::getaddrinfo(parts->host.c_str(), parts->port.c_str(), &hints, &found); error != 0) {
        Log::Warning("Reachability: \"" + m_Address + "\" is not a numeric address and port (" + gai_strerror(error) +
                     ")");
        m_Finished = false;
        return;
    }
    // SOCK_NONBLOCK makes connect return at once, normally with EINPROGRESS; a blocking socket
    // would hold up the frame.
    m_Socket = ::socket(found->ai_family, found->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, found->ai_protocol);
    if (m_Socket < 0) {
        Log::Warning(std::string("Reachability: no socket (") + std::strerror(errno) + ")");
        m_Finished = false;
    } else if (::connect(m_Socket, found->ai_addr, found->ai_addrlen) == 0) {
        m_Finished = true;
    } else if (errno != EINPROGRESS) {
        Log::Info(std::string("Reachability: connection to ") + m_Address + " failed (" + std::strerror(errno) + ")");
        m_Finished = false;
    }
    ::freeaddrinfo(found);
}

std::optional<bool> SocketReachability::PollProbe() {
    if (m_Finished) {
        CloseSocket();
        return m_Finished;
    }
    pollfd entry{m_Socket, POLLOUT, 0};
    const int ready = ::poll(&entry, 1, 0);
    // Ready means the attempt has ended, not that it worked: a refused connection also wakes poll,
    // and SO_ERROR tells the two apart.
    if (ready > 0) {
        int error = 0;
        socklen_t length = sizeof error;
        if (::getsockopt(m_Socket, SOL_SOCKET, SO_ERROR, &error, &length) != 0) error = errno;
        CloseSocket();
        if (error != 0)
            Log::Info(std::string("Reachability: ") + m_Address + " did not answer (" + std::strerror(error) + ")");
        return error == 0;
    }
    // An interrupted poll counts as "not yet" and goes on to the deadline check.
    if (ready < 0 && errno != EINTR) {
        CloseSocket();
        return false;
    }
    if (std::chrono::steady_clock::now() >= m_Deadline) {
        Log::Info("Reachability: " + m_Address + " did not answer in time");
        CloseSocket();
        return false;
    }
    return std::nullopt;
}

} // namespace Engine
