// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FeedbackDevices.h"
#include "platform/LinuxFeedback.h"
#include "tests/platform/BusMonitor.h"
#include "tests/platform/ChildTestRun.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace zentaro::platform {
namespace {

using zentaro::testing::BusMonitor;
using zentaro::testing::inChildTestRun;
using zentaro::testing::rerunCurrentTestInChild;

const std::filesystem::path dbusRunSession = "/usr/bin/dbus-run-session";
const std::filesystem::path feedbackDaemon = "/usr/libexec/feedbackd";

// Each test runs its body in a child process with a session bus of its own choosing (none, an empty one, or
// one with the feedback daemon), because the haptics library keeps one connection per process.
class LinuxFeedbackTest : public ::testing::Test {
protected:
    LinuxFeedbackTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zentaro-feedback-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        folder_ = pattern;
    }
    ~LinuxFeedbackTest() override {
        // A settings service the daemon started may still be writing its last file as the bus goes away.
        for (int attempt = 0; attempt < 50; ++attempt) {
            std::error_code error;
            std::filesystem::remove_all(folder_, error);
            if (!error && !std::filesystem::exists(folder_)) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }

    // Environment with its own runtime and configuration folders, so no daemon touches the user's.
    std::map<std::string, std::string> privateEnvironment() const {
        const std::filesystem::path runtime = folder_ / "runtime";
        std::filesystem::create_directories(runtime);
        std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
        return {{"XDG_RUNTIME_DIR", runtime.string()},
                {"XDG_CONFIG_HOME", (folder_ / "config").string()},
                {"XDG_CACHE_HOME", (folder_ / "cache").string()},
                {"HOME", folder_.string()},
                // No sound server either: neither PulseAudio nor PipeWire can be found.
                {"PULSE_SERVER", "unix:" + (folder_ / "no-pulse").string()},
                {"PIPEWIRE_REMOTE", (folder_ / "no-pipewire").string()}};
    }

    void expectPassesWithoutBus() {
        auto environment = privateEnvironment();
        environment["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + (folder_ / "no-bus").string();
        const auto run = rerunCurrentTestInChild(folder_, environment);
        EXPECT_TRUE(run.passed()) << run.output;
        expectNothingPrintedByTheDevices(run.output);
    }

    // Silent also means no complaints on the terminal: a command-line press prints only its result.
    static void expectNothingPrintedByTheDevices(const std::string& output) {
        for (const char* complaint : {"ALSA lib", "WARNING", "CRITICAL", "ERROR"}) {
            EXPECT_EQ(output.find(complaint), std::string::npos) << output;
        }
    }

    void expectPassesOnBusWithoutServices() {
        if (!std::filesystem::exists(dbusRunSession)) GTEST_SKIP() << "dbus-run-session is not installed";
        const std::filesystem::path config = folder_ / "bus.conf";
        std::ofstream(config) << "<busconfig><type>session</type><listen>unix:dir=" << folder_.string()
                              << "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                                 "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                                 "<allow own=\"*\"/></policy></busconfig>\n";
        const auto run = rerunCurrentTestInChild(folder_, privateEnvironment(),
                                                 {dbusRunSession.string(), "--config-file=" + config.string(), "--"});
        EXPECT_TRUE(run.passed()) << run.output;
        // The bus itself may speak before the test starts; from then on only the test may.
        const std::size_t testStart = run.output.find("[==========]");
        expectNothingPrintedByTheDevices(run.output.substr(testStart == std::string::npos ? 0 : testStart));
    }

    void expectPassesBesideFeedbackDaemon() {
        if (!std::filesystem::exists(dbusRunSession)) GTEST_SKIP() << "dbus-run-session is not installed";
        if (!std::filesystem::exists(feedbackDaemon)) GTEST_SKIP() << "feedbackd is not installed";
        // The session's own services (the daemon is started on demand), with the bus's socket in our folder.
        const std::filesystem::path config = folder_ / "bus.conf";
        std::ofstream(config) << "<busconfig><type>session</type><listen>unix:dir=" << folder_.string()
                              << "</listen><auth>EXTERNAL</auth><standard_session_servicedirs/>"
                                 "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                                 "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n";
        const auto run = rerunCurrentTestInChild(folder_, privateEnvironment(),
                                                 {dbusRunSession.string(), "--config-file=" + config.string(), "--"});
        EXPECT_TRUE(run.passed()) << run.output;
    }

    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};

// The counts once the bus has answered `expected` haptic triggers in all, as the answers arrive. The minute is
// only a guard against a hang: the answers come within milliseconds.
FeedbackDevices::Counts waitForHapticAnswers(FeedbackDevices& devices, int expected) {
    EXPECT_TRUE(devices.waitForHapticAnswers(expected, std::chrono::minutes(1)));
    return devices.counts();
}

// One press as the key handler gives it: the widget form (vibration, click) or the app form (impact, click).
void press(Feedback& feedback, bool widget) {
    if (widget) {
        feedback.playSystemSound(Feedback::shortVibrationSound);
    } else {
        feedback.impactMedium();
    }
    feedback.playSystemSound(Feedback::keyboardClickSound);
}

TEST_F(LinuxFeedbackTest, WithoutBusOrSoundServerEveryPressReturnsSilently) {
    if (!inChildTestRun()) return expectPassesWithoutBus();

    const std::shared_ptr<Feedback> feedback = systemFeedback();
    const std::shared_ptr<FeedbackDevices> devices = FeedbackDevices::shared();
    for (int i = 0; i < 6; ++i) {
        EXPECT_NO_THROW(press(*feedback, i % 2 == 0));
        devices->waitForPostedPresses();
    }
    const FeedbackDevices::Counts counts = devices->counts();
    EXPECT_FALSE(counts.hapticsConnected);
    EXPECT_EQ(counts.hapticsSkipped, 6);
    EXPECT_EQ(counts.hapticsAccepted + counts.hapticsRefused, 0);
    // Nothing is heard without a sound server, but each click was tried.
    EXPECT_EQ(counts.soundsPlayed + counts.soundsFailed, 6);
    EXPECT_EQ(counts.dropped, 0);
}

TEST_F(LinuxFeedbackTest, AMissingClickFileIsSilent) {
    if (!inChildTestRun()) return expectPassesWithoutBus();

    const std::shared_ptr<FeedbackDevices> devices = FeedbackDevices::shared();
    LinuxFeedback feedback(devices, "/nonexistent/zentaro/click.wav");
    EXPECT_NO_THROW(feedback.playSystemSound(Feedback::keyboardClickSound));
    devices->waitForPostedPresses();
    EXPECT_EQ(devices->counts().soundsFailed, 1);
    EXPECT_EQ(devices->counts().soundsPlayed, 0);
}

TEST_F(LinuxFeedbackTest, UnknownSoundIdentifiersDoNothing) {
    if (!inChildTestRun()) return expectPassesWithoutBus();

    const std::shared_ptr<Feedback> feedback = systemFeedback();
    const std::shared_ptr<FeedbackDevices> devices = FeedbackDevices::shared();
    const int unknown[] = {0, -1, 1, 1103, 1105, 1518, 1520, 1000, 4095, INT_MIN, INT_MAX};
    for (const int id : unknown) feedback->playSystemSound(id);
    devices->waitForPostedPresses();
    FeedbackDevices::Counts counts = devices->counts();
    EXPECT_EQ(counts.hapticsSkipped + counts.hapticsAccepted + counts.hapticsRefused, 0);
    EXPECT_EQ(counts.soundsPlayed + counts.soundsFailed, 0);

    // The two known ones still reach their devices, so the silence above is the identifiers' doing.
    feedback->playSystemSound(Feedback::shortVibrationSound);
    feedback->playSystemSound(Feedback::keyboardClickSound);
    devices->waitForPostedPresses();
    counts = devices->counts();
    EXPECT_EQ(counts.hapticsSkipped, 1);
    EXPECT_EQ(counts.soundsPlayed + counts.soundsFailed, 1);
}

TEST_F(LinuxFeedbackTest, PressesFromManyThreadsAreEachFeltHeardOrDropped) {
    if (!inChildTestRun()) return expectPassesWithoutBus();

    const std::shared_ptr<Feedback> feedback = systemFeedback();
    const std::shared_ptr<FeedbackDevices> devices = FeedbackDevices::shared();
    constexpr int threads = 4;
    constexpr int pressesEach = 40;
    std::vector<std::thread> pressing;
    for (int t = 0; t < threads; ++t) {
        pressing.emplace_back([&feedback, t] {
            for (int i = 0; i < pressesEach; ++i) press(*feedback, (i + t) % 2 == 0);
        });
    }
    for (std::thread& thread : pressing) thread.join();
    devices->waitForPostedPresses();

    // Every press gave two jobs; each was done once or dropped while too many waited.
    const FeedbackDevices::Counts counts = devices->counts();
    EXPECT_EQ(counts.hapticsSkipped + counts.soundsPlayed + counts.soundsFailed + counts.dropped,
              2 * threads * pressesEach);
    EXPECT_GT(counts.hapticsSkipped, 0);
    EXPECT_GT(counts.soundsPlayed + counts.soundsFailed, 0);
}

TEST_F(LinuxFeedbackTest, OnABusWithoutFeedbackDaemonEveryHapticPressIsRefused) {
    if (!inChildTestRun()) return expectPassesOnBusWithoutServices();

    const std::shared_ptr<Feedback> feedback = systemFeedback();
    const std::shared_ptr<FeedbackDevices> devices = FeedbackDevices::shared();
    for (int i = 0; i < 3; ++i) press(*feedback, i % 2 == 0);
    devices->waitForPostedPresses();
    const FeedbackDevices::Counts counts = waitForHapticAnswers(*devices, 3);
    EXPECT_TRUE(counts.hapticsConnected);
    EXPECT_EQ(counts.hapticsRefused, 3);
    EXPECT_EQ(counts.hapticsAccepted, 0);
    EXPECT_EQ(counts.soundsPlayed + counts.soundsFailed, 3);
}

TEST_F(LinuxFeedbackTest, AFeedbackDaemonReceivesEveryHapticPressAsAQuietButtonEvent) {
    if (!inChildTestRun()) return expectPassesBesideFeedbackDaemon();

    BusMonitor monitor("type='method_call',interface='org.sigxcpu.Feedback',member='TriggerFeedback'",
                       folder() / "bus.txt");
    ASSERT_TRUE(monitor.running());
    const std::shared_ptr<Feedback> feedback = systemFeedback();
    const std::shared_ptr<FeedbackDevices> devices = FeedbackDevices::shared();
    press(*feedback, true);
    press(*feedback, false);
    feedback->playSystemSound(4095);
    devices->waitForPostedPresses();

    const FeedbackDevices::Counts counts = waitForHapticAnswers(*devices, 2);
    EXPECT_TRUE(counts.hapticsConnected);
    EXPECT_EQ(counts.hapticsAccepted, 2);
    EXPECT_EQ(counts.hapticsRefused, 0);
    EXPECT_EQ(counts.hapticsSkipped, 0);

    // On the bus: two triggers of the button event under our name, each limited to the haptic-only profile.
    const std::string seen = monitor.waitFor("member=TriggerFeedback", 2);
    EXPECT_EQ(BusMonitor::occurrences(seen, "member=TriggerFeedback"), 2) << seen;
    EXPECT_EQ(BusMonitor::occurrences(seen, "string \"" + FeedbackDevices::applicationId() + "\""), 2) << seen;
    EXPECT_EQ(BusMonitor::occurrences(seen, "string \"button-pressed\""), 2) << seen;
    EXPECT_EQ(BusMonitor::occurrences(seen, "string \"profile\""), 2) << seen;
    EXPECT_EQ(BusMonitor::occurrences(seen, "string \"quiet\""), 2) << seen;
}

}  // namespace
}  // namespace zentaro::platform
