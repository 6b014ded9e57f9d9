#pragma once
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// Whether the internet can be reached, answered without blocking a frame: Check starts a probe and the answer
// comes on the main thread in a later frame (in the AfterInput step), never from inside Check. Checks asked
// while a probe runs share its answer. The service in use is Current(); until a backend installs another one it
// is an offline service that answers "unreachable".
class Reachability {
public:
    using Answer = std::function<void(bool reachable)>;
    static constexpr const char* FRAME_SYSTEM_NAME = "InternetReachability";

    Reachability() = default;
    virtual ~Reachability();
    Reachability(const Reachability&) = delete;
    Reachability& operator=(const Reachability&) = delete;

    void Check(Answer answer);
    // Advances a running probe and delivers its answer when there is one (the frame system calls it).
    void Update();
    bool IsChecking() const { return m_Probing; }

    static Reachability& Current();
    // Nullptr goes back to the offline service. A service that is destroyed while current stops being current.
    static void SetCurrent(Reachability* service);

protected:
    virtual void BeginProbe() = 0;
    // The answer once the probe has finished, none while it still runs.
    virtual std::optional<bool> PollProbe() = 0;

private:
    std::vector<Answer> m_Waiting;
    bool m_Probing = false;
};

// Always unreachable: a machine without a network, and the default.
class OfflineReachability final : public Reachability {
protected:
    void BeginProbe() override {}
    std::optional<bool> PollProbe() override { return false; }
};

// For tests: answers the value set, in the frame after the check, unless told to hold the answer back.
class FakeReachability final : public Reachability {
public:
    explicit FakeReachability(bool reachable = false) : m_Reachable(reachable) {}
    void SetReachable(bool reachable) { m_Reachable = reachable; }
    void SetHolding(bool holding) { m_Holding = holding; }
    int ProbesStarted() const { return m_Probes; }

protected:
    void BeginProbe() override { ++m_Probes; }
    std::optional<bool> PollProbe() override {
        if (m_Holding) return std::nullopt;
        return m_Reachable;
    }

private:
    bool m_Reachable;
    bool m_Holding = false;
    int m_Probes = 0;
};

// The desktop's probe: a non-blocking TCP connection to a numeric address ("1.1.1.1:443", "[2606:4700::1111]:443";
// a host name would need a blocking name lookup and is refused). Reachable when the connection is accepted within
// the timeout; unreachable when it is refused, fails, times out or no usable address is set.
class SocketReachability final : public Reachability {
public:
    SocketReachability(std::string address, float timeoutSeconds);
    ~SocketReachability() override;

    const std::string& Address() const { return m_Address; }

protected:
    void BeginProbe() override;
    std::optional<bool> PollProbe() override;

private:
    void CloseSocket();

    std::string m_Address;
    std::chrono::duration<double> m_Timeout;
    std::chrono::steady_clock::time_point m_Deadline;
    int m_Socket = -1;
    std::optional<bool> m_Finished; // decided when the probe began (no address, connect failed at once)
};

} // namespace Engine
