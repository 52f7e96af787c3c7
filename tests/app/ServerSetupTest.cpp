/*
 * Checks both ways of getting a game server: an empty address starts one in this process, and a
 * given address is used instead. Prepare settles the address and Probe makes the request, so a
 * dead address passes Prepare and is reported by Probe through error().
 */
#include <gtest/gtest.h>

#include "app/ServerSetup.h"
#include "fixture/FixtureServer.h"
#include "support/EngineTest.h"

class ServerSetupTest : public testsupport::EngineTest {};

TEST_F(ServerSetupTest, BuiltInServerStartsAndAnswersTheProbe) {
    ServerSetup setup;
    ASSERT_TRUE(setup.Prepare(""));
    EXPECT_TRUE(setup.inProcess());
    // Searching backwards from position 0 makes this a prefix test; the port after it is left
    // open.
    EXPECT_EQ(setup.baseUrl().rfind("http://127.0.0.1:", 0), 0u) << setup.baseUrl();
    EXPECT_TRUE(setup.Probe()) << setup.error();
}

TEST_F(ServerSetupTest, GivenServerGetsATrailingSlashAndIsNotStarted) {
    ServerSetup setup;
    // Nothing has to listen at this address, as the test never calls Probe.
    ASSERT_TRUE(setup.Prepare("http://127.0.0.1:9"));
    EXPECT_FALSE(setup.inProcess());
    EXPECT_EQ(setup.baseUrl(), "http://127.0.0.1:9/");
}

TEST_F(ServerSetupTest, UnreachableServerFailsTheProbeWithOneClearLine) {
    // Take a free port, then close it, so nothing listens there.
    int port = 0;
    {
        fixture::FixtureServer probe(fixture::FixtureServerConfig::Defaults());
        ASSERT_TRUE(probe.Start());
        port = probe.Port();
        probe.Stop();
    }
    ServerSetup setup;
    ASSERT_TRUE(setup.Prepare("http://127.0.0.1:" + std::to_string(port) + "/"));
    EXPECT_FALSE(setup.Probe());
    EXPECT_NE(setup.error().find("cannot reach the game server at http://127.0.0.1:"), std::string::npos)
        << setup.error();
    EXPECT_EQ(setup.error().find('\n'), std::string::npos);
}

TEST_F(ServerSetupTest, ServerAnsweringWithAnErrorStatusFailsTheProbe) {
    fixture::FixtureServer server(fixture::FixtureServerConfig::Defaults());
    server.SetReply("/", fixture::FixtureReply::Status(503, "down"));
    // The server can be reached here, so the probe has only the 503 status to fail on.
    ASSERT_TRUE(server.Start());
    ServerSetup setup;
    ASSERT_TRUE(setup.Prepare(server.BaseUrl()));
    EXPECT_FALSE(setup.Probe());
    EXPECT_NE(setup.error().find("503"), std::string::npos) << setup.error();
}
