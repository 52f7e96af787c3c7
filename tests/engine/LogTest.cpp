#include <gtest/gtest.h>

#include "engine/CrashReports.h"
#include "engine/Lifetime.h"
#include "engine/Log.h"

TEST(Log_Capture, SeesLinesWrittenWhileAliveOnly) {
    engine::Log::Info("before");
    engine::LogCapture capture;
    engine::Log::Warning("one");
    engine::Log::Error("two");
    EXPECT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(capture.Contains("one"));
    EXPECT_FALSE(capture.Contains("before"));
}

TEST(Lifetime_Watch, ReadsGoneOnceOwnerEnds) {
    engine::LifetimeWatch unbound;
    EXPECT_TRUE(unbound.Alive());
    engine::LifetimeWatch watch;
    {
        engine::Lifetime owner;
        watch = owner.Watch();
        EXPECT_TRUE(watch.Alive());
        EXPECT_TRUE(watch.SameOwner(owner.Watch()));
    }
    EXPECT_FALSE(watch.Alive());
    engine::Lifetime ended;
    auto w = ended.Watch();
    ended.End();
    EXPECT_FALSE(w.Alive());
}

TEST(CrashReports_Sink, KeepsReportsAndKeys) {
    engine::CrashReports::Reset();
    engine::CrashReports::SetCustomKey("screen", "Home");
    engine::CrashReports::LogNonFatal("boom");
    EXPECT_EQ(engine::CrashReports::CustomKey("screen").value_or(""), "Home");
    ASSERT_EQ(engine::CrashReports::NonFatalReports().size(), 1u);
    EXPECT_FALSE(engine::CrashReports::CustomKey("none").has_value());
}
