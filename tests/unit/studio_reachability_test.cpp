/*
 * Tests how a reachability check is answered, first through a fake service and then through real
 * sockets. The fake tests install it as the current service, call Check with a callback and step
 * frames until the answer arrives. The socket tests leave the current service alone: Probe drives
 * a SocketReachability directly by calling Update in real time, against a loopback listener, a
 * port that has been closed, unusable addresses and one that stays silent. The current service is
 * a shared pointer, so the fixture clears it after each test.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/Reachability.h"
#include "support/EngineFixture.h"

namespace {

using Engine::Reachability;

class ReachabilityTest : public EngineFixture {
protected:
    void TearDown() override {
        // The fakes are locals of the test bodies and are already gone here, so the pointer is
        // cleared before the base class tears down.
        Reachability::SetCurrent(nullptr);
        EngineFixture::TearDown();
    }
};

TEST_F(ReachabilityTest, TheAnswerComesInALaterFrameAndChecksDuringAProbeShareIt) {
    Engine::FakeReachability fake(true);
    Reachability::SetCurrent(&fake);
    std::vector<bool> answers;
    Reachability::Current().Check([&](bool reachable) { answers.push_back(reachable); });
    Reachability::Current().Check([&](bool reachable) { answers.push_back(reachable); });
    EXPECT_TRUE(answers.empty());
    // Two checks made before the first answer start one probe, not two.
    EXPECT_EQ(fake.ProbesStarted(), 1);

    RunFrames(1);
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    // A further frame must not call the callbacks again: the count stays at 2.
    RunFrames(1);
    EXPECT_EQ(answers.size(), 2u);
}

TEST_F(ReachabilityTest, WithoutAServiceTheInternetIsUnreachable) {
    bool answered = false, reachable = true;
    Reachability::Current().Check([&](bool value) { answered = true, reachable = value; });
    RunFrames(1);
    EXPECT_TRUE(answered);
    EXPECT_FALSE(reachable);
}

TEST_F(ReachabilityTest, AHeldProbeAnswersOnlyWhenReleased) {
    Engine::FakeReachability fake(false);
    fake.SetHolding(true);
    Reachability::SetCurrent(&fake);
    int answers = 0;
    Reachability::Current().Check([&](bool) { ++answers; });
    RunFrames(5);
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(fake.IsChecking());
    fake.SetHolding(false);
    RunFrames(1);
    EXPECT_EQ(answers, 1);
}

// Polls the probe the way frames would, with real time passing, until it answers (or 3 s).
std::optional<bool> Probe(Engine::SocketReachability& probe) {
    std::optional<bool> answer;
    probe.Check([&](bool reachable) { answer = reachable; });
    // Giving up leaves the optional empty, which equals neither true nor false, so a probe that
    // never answers fails each test that uses this.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!answer && std::chrono::steady_clock::now() < end) {
        probe.Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return answer;
}

// A listening socket on the loopback interface; its port, or 0.
struct LocalListener {
    LocalListener() {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The port is still 0 here, which lets the system pick a free one, and getsockname reads
        // it back. If a call fails, port stays 0 and the destructor still closes a descriptor that
        // was opened.
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 4) != 0 ||
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        port = ntohs(address.sin_port);
    }
    ~LocalListener() {
        if (fd >= 0) ::close(fd);
    }
    int fd = -1;
    int port = 0;
};

TEST_F(ReachabilityTest, TheSocketProbeConnectsWithoutBlocking) {
    LocalListener listener;
    ASSERT_NE(listener.port, 0);
    Engine::SocketReachability probe("127.0.0.1:" + std::to_string(listener.port), 2.0f);
    EXPECT_EQ(Probe(probe), std::optional<bool>(true));
}

TEST_F(ReachabilityTest, TheSocketProbeReportsUnreachable) {
    int closedPort = 0;
    {
        LocalListener gone; // bound, then closed: nothing listens there any more
        closedPort = gone.port;
    }
    Engine::LogCapture log;
    struct Case {
        std::string address;
        const char* logged;
    };
    for (const Case& c : std::vector<Case>{
             {"", "no usable address"},
             {"127.0.0.1", "no usable address"},
             {"example.org:443", "not a numeric address"},
             {"127.0.0.1:" + std::to_string(closedPort), "127.0.0.1"},
         }) {
        SCOPED_TRACE(c.address);
        Engine::SocketReachability probe(c.address, 0.5f);
        EXPECT_EQ(Probe(probe), std::optional<bool>(false));
        EXPECT_TRUE(log.Contains(c.logged));
    }
}

TEST_F(ReachabilityTest, AnAddressThatNeverAnswersTimesOut) {
    // 192.0.2.0/24 is reserved for documentation: nothing there answers (or the network refuses at once).
    Engine::SocketReachability probe("192.0.2.1:9", 0.2f);
    // The 0.2 s timeout is far below the 3 s limit in Probe, so the false has to come from the
    // probe itself.
    EXPECT_EQ(Probe(probe), std::optional<bool>(false));
}

} // namespace
