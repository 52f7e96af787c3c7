// The built quobbly-client, started as a player starts it, against its built-in fixture server:
// its own frame loop, options and exit, which the in-process tests of its pieces do not run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace {

using ::testing::Contains;
using ::testing::IsSupersetOf;

// A run that does not end by itself is killed by its own alarm, so waiting on it is bounded. The
// sanitizer tree on a loaded machine is slow; a plain run takes seconds.
constexpr unsigned kRunLimitSeconds = 240;

// How a child run ended. A normal exit fills code and leaves signal at 0, while death by a signal
// leaves code at -1. The defaults also stand for a run that never began because the pipe or the
// fork failed.
struct ClientExit {
    bool exited = false;
    int code = -1;
    int signal = 0;
    std::string output;  // stdout and stderr, interleaved as written
    std::vector<std::string> lines;
};

// Runs the client as a child process and blocks until it is over: fork, exec with both output
// streams on one pipe, read to the end, then collect the exit status. The arguments are taken by
// value because the program's own path is put in front of them.
ClientExit RunClient(std::vector<std::string> args) {
    const std::string binary = std::string(QUOBBLY_BINARY_DIR) + "/app/quobbly-client";
    args.insert(args.begin(), binary);
    // These pointers lead into the strings of args, so args must not change from here on. The list
    // is built before the fork, which leaves the child nothing to allocate, and execv needs the
    // closing null.
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    ClientExit result;
    int pipeFds[2];
    // O_CLOEXEC closes both pipe ends in the child at exec. The copies that dup2 makes do not
    // carry the flag, so stdout and stderr stay connected.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "pipe: " << errno;
        return result;
    }
    const pid_t pid = fork();
    if (pid < 0) {
        ADD_FAILURE() << "fork: " << errno;
        close(pipeFds[0]);
        close(pipeFds[1]);
        return result;
    }
    if (pid == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        dup2(pipeFds[1], STDERR_FILENO);
        // The alarm survives exec and its default action ends the process.
        alarm(kRunLimitSeconds);
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and buffered output the
        // child inherited from the test process, and the failure shows up as code 127.
        _exit(127);
    }
    // Must come before the reading: while the parent holds a write end open, read never reports
    // the end of the output and the loop would hang.
    close(pipeFds[1]);
    char buffer[4096];
    for (;;) {
        // A read of 0 bytes means every write end is closed. A read interrupted by a signal is
        // tried again, and other errors end the loop.
        const ssize_t got = read(pipeFds[0], buffer, sizeof buffer);
        if (got > 0) {
            result.output.append(buffer, static_cast<std::size_t>(got));
        } else if (got == 0 || errno != EINTR) {
            break;
        }
    }
    close(pipeFds[0]);
    int status = 0;
    // Waiting comes after the output is drained. A child that fills the pipe blocks until someone
    // reads, so waiting first could leave both sides stuck until the alarm.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // An exit with code 2 gives true, 2 and 0; a run ended by its alarm gives false, -1 and
    // SIGALRM.
    result.exited = WIFEXITED(status);
    result.code = result.exited ? WEXITSTATUS(status) : -1;
    result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    std::istringstream in(result.output);
    for (std::string line; std::getline(in, line);) result.lines.push_back(line);
    return result;
}

// The run's own report lines ("scene: ...", "home screen: ..."), without the printed tree.
std::vector<std::string> ReportLines(const ClientExit& run) {
    // Lower-case letters and spaces up to a colon and a space: "scene: HomeScreen" matches, while
    // "HomeSceneController" does not. Static, so the pattern is built once.
    static const std::regex report("^[a-z][a-z ]*: .*");
    std::vector<std::string> lines;
    for (const std::string& line : run.lines)
        if (std::regex_match(line, report)) lines.push_back(line);
    return lines;
}

// The checks are not fatal, so a caller goes on after a bad exit. That is why the tests make sure
// the report is not empty before they call back() on it.
void ExpectCleanExit(const ClientExit& run) {
    EXPECT_TRUE(run.exited) << "ended by signal " << run.signal
                            << (run.signal == SIGALRM ? " (the run did not end in time)" : "") << "\n"
                            << run.output;
    EXPECT_EQ(run.code, 0) << run.output;
}

TEST(ClientProcessTest, APlainRunEndsOnTheHomeScreenAtItsFirstWaitingPopup) {
    // A folder of its own, so no state saved by another run is met here.
    testsupport::TempDir data;
    const ClientExit run = RunClient({"--data-dir", data.path().string()});
    ExpectCleanExit(run);
    const std::vector<std::string> report = ReportLines(run);
    ASSERT_FALSE(report.empty()) << run.output;
    EXPECT_THAT(report, IsSupersetOf({"scene: BootLoader", "scene: HomeScreen", "first screen: HomeScreen"}));
    EXPECT_EQ(report.back(), "home screen: start-up waits on RewardPopup") << run.output;
    // The summary tree follows: the home screen's objects.
    EXPECT_THAT(run.lines, Contains("HomeSceneController")) << run.output;
}

TEST(ClientProcessTest, ABattleRunFightsTheMissionAndReturnsToTheMapWithItsParameters) {
    testsupport::TempDir data;
    const ClientExit run = RunClient({"--data-dir", data.path().string(), "--battle", "1"});
    ExpectCleanExit(run);
    const std::vector<std::string> report = ReportLines(run);
    EXPECT_THAT(report, Contains("battle over: won")) << run.output;
    ASSERT_FALSE(report.empty());
    EXPECT_THAT(report, Contains("screen parameters: PARAM_MISSION_ID=1")) << run.output;
    EXPECT_EQ(report.back(), "returned to: MapScreen") << run.output;
}

TEST(ClientProcessTest, TheReadmeTapsWalkTheStartUpToTheLoginCalendar) {
    testsupport::TempDir data;
    const std::vector<std::string> taps = {
        "/V2Container/RewardPopup/ContinueButton", "/V2Container/QuestCompletePopup/TapArea",
        "/V2Container/RewardPopup/ContinueButton", "/V2Container/RewardPopup/ContinueButton"};
    std::vector<std::string> args = {"--data-dir", data.path().string()};
    // Every path gets its own --tap in front, as the option takes one value at a time.
    for (const std::string& tap : taps) {
        args.push_back("--tap");
        args.push_back(tap);
    }
    const ClientExit run = RunClient(args);
    ExpectCleanExit(run);
    std::vector<std::string> tapped;
    // The prefix "tap: " is five characters long, so substr(5) leaves the bare path. Comparing
    // whole lists checks the number and order of taps, including the repeated ones.
    for (const std::string& line : ReportLines(run))
        if (line.starts_with("tap: ")) tapped.push_back(line.substr(5));
    EXPECT_EQ(tapped, taps) << run.output;
    const std::vector<std::string> report = ReportLines(run);
    EXPECT_THAT(report, Contains("popup: DailyRewardsPopup")) << run.output;
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(report.back(), "home screen: start-up waits on DailyRewardsPopup") << run.output;
    // The start-up summary names the current mission and the quests held.
    EXPECT_THAT(report, Contains("current mission: 22 The Warden (campaign 2, level 1)")) << run.output;
    EXPECT_THAT(report, Contains("quests: 1202 Fuse a card (open), 1203 Reach level 3 (claimed), 1201 Win battles "
                                 "(finished), 1204 Master a mission (open), 1002 Back to the docks (open), 1020 Arena "
                                 "duel (open), 1021 Window shopping (open), 1022 Sharpen a card (open), 1032 "
                                 "Yesterday's rush (open), 1023 Researcher (open), 1024 Guild spirit (open), 1025 "
                                 "Collector (open), 1026 Elite challenger (open), 1027 Triple threat (open), 1031 "
                                 "Sealed vault (open), 1033 Ad booster (open), 1034 Combo maker (open); mega quest 7 "
                                 "Season 7"))
        << run.output;
}

TEST(ClientProcessTest, AScreenNavigationGivenFirstWaitsForTheStartUpsFirstScreen) {
    testsupport::TempDir data;
    const ClientExit run = RunClient({"--data-dir", data.path().string(), "--frames", "1500", "--tap", "@go:Map"});
    ExpectCleanExit(run);
    const std::vector<std::string> report = ReportLines(run);
    EXPECT_THAT(report, ::testing::Not(Contains("no screen named Map"))) << run.output;
    // Gives the position of the first equal line, or report.size() when there is none. The
    // ASSERT_LT lines against end rule that out first; otherwise a missing "scene: MapScreen"
    // would count as the latest line and pass the order check.
    const auto at = [&report](const std::string& line) {
        return std::find(report.begin(), report.end(), line) - report.begin();
    };
    const auto end = static_cast<std::ptrdiff_t>(report.size());
    ASSERT_LT(at("first screen: HomeScreen"), end) << run.output;
    ASSERT_LT(at("navigate: Map"), end) << run.output;
    ASSERT_LT(at("scene: MapScreen"), end) << run.output;
    EXPECT_LT(at("scene: HomeScreen"), at("navigate: Map")) << "the navigation waited for the home screen";
    EXPECT_LT(at("navigate: Map"), at("scene: MapScreen"));
}

TEST(ClientProcessTest, ABadOptionEndsWithExitCodeTwo) {
    const ClientExit run = RunClient({"--no-such-option"});
    EXPECT_TRUE(run.exited);
    // Code 2 sets a refused option apart from a clean 0 and from the 127 of a program that could
    // not be started.
    EXPECT_EQ(run.code, 2);
    EXPECT_THAT(run.output, ::testing::HasSubstr("quobbly-client: ")) << run.output;
}

}  // namespace
