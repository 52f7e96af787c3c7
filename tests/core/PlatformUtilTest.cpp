/*
 * Sets the platform on a test engine and checks how the platform questions, the opening of links
 * and the client update react to it. The code under test is static and finds the platform through
 * the running engine, so each test changes it there. A recording browser stands in for the system
 * one and keeps the opened links for the checks.
 */
#include <gtest/gtest.h>

#include "core/PlatformUtil.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "platform/RecordingWebBrowser.h"

namespace {

using engine::RuntimePlatform;

class PlatformUtilTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Paths::SetResourcesDir(QUOBBLY_RESOURCES_DIR);
        auto browser = std::make_unique<platform::RecordingWebBrowser>();
        // The raw pointer is taken before the move, because SetSystem receives the ownership. It
        // only serves to read the links until TearDown replaces the browser.
        browser_ = browser.get();
        platform::WebBrowser::SetSystem(std::move(browser));
    }
    void TearDown() override { platform::WebBrowser::SetSystem(nullptr); }

    engine::Engine engine_;
    platform::RecordingWebBrowser* browser_ = nullptr;
};

TEST_F(PlatformUtilTest, PlatformQuestions) {
    // The desktop editor counts as standalone just as the desktop players do, while the phones are
    // neither standalone nor web.
    const struct {
        RuntimePlatform platform;
        bool standalone;
        bool web;
    } cases[] = {
        {RuntimePlatform::Android, false, false},      {RuntimePlatform::IPhonePlayer, false, false},
        {RuntimePlatform::WebGLPlayer, false, true},   {RuntimePlatform::LinuxPlayer, true, false},
        {RuntimePlatform::WindowsEditor, true, false}, {RuntimePlatform::OSXPlayer, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.platform));
        engine_.application().platform = c.platform;
        EXPECT_EQ(PlatformUtil::TargetPlatform(), c.platform);
        EXPECT_EQ(PlatformUtil::IsStandalone(), c.standalone);
        EXPECT_EQ(PlatformUtil::IsWebGL(), c.web);
        EXPECT_FALSE(PlatformUtil::IsSteamStandalone());
        EXPECT_FALSE(PlatformUtil::IsEpicStandalone());
    }
}

TEST_F(PlatformUtilTest, OpenWebLinkInBrowser_OpensHttpLinksOnly) {
    engine::LogCapture log;
    // The scheme is matched without regard to case and the link is passed on as written. An empty
    // link is ignored without a warning.
    PlatformUtil::OpenWebLinkInBrowser("https://example.test/news?id=3");
    PlatformUtil::OpenWebLinkInBrowser("HTTP://example.test/");
    PlatformUtil::OpenWebLinkInBrowser("");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);

    // The last entry shows that starting with "http" is not enough: the scheme has to match as a
    // whole.
    const char* refused[] = {"javascript:alert(1)", "file:///etc/passwd", "intent://scan#Intent;end",
                             "example.test/no-scheme", "httpx://example.test"};
    for (const char* url : refused) {
        SCOPED_TRACE(url);
        engine::LogCapture refusal;
        PlatformUtil::OpenWebLinkInBrowser(url);
        EXPECT_TRUE(refusal.Contains("OpenWebLinkInBrowser refused"));
        // The refusal must not repeat the link in the log.
        EXPECT_FALSE(refusal.Contains(url));
    }
    EXPECT_EQ(browser_->OpenedLinks(),
              (std::vector<std::string>{"https://example.test/news?id=3", "HTTP://example.test/"}));
}

TEST_F(PlatformUtilTest, GetClientUpdate_PerPlatform) {
    engine_.application().platform = RuntimePlatform::WindowsPlayer;
    PlatformUtil::GetClientUpdate();
    EXPECT_TRUE(engine::Application::quitRequested());
    EXPECT_TRUE(browser_->OpenedLinks().empty());

    // The request flag stays set until cleared, so without this the check for the web player would
    // see the one from Windows.
    engine_.application().quitRequested = false;
    engine_.application().platform = RuntimePlatform::WebGLPlayer;
    PlatformUtil::GetClientUpdate();
    EXPECT_FALSE(engine::Application::quitRequested());
    EXPECT_TRUE(browser_->OpenedLinks().empty());

    engine_.application().platform = RuntimePlatform::Android;
    PlatformUtil::GetClientUpdate();
    ASSERT_EQ(browser_->OpenedLinks().size(), 1u);
    EXPECT_NE(browser_->OpenedLinks()[0].find("/store/apps/details"), std::string::npos);

    engine::LogCapture log;
    engine_.application().platform = RuntimePlatform::LinuxPlayer;
    PlatformUtil::GetClientUpdate();
    EXPECT_TRUE(log.Contains("[Default] GetClientUpdate does not handle platform 'LinuxPlayer'"));
    EXPECT_FALSE(engine::Application::quitRequested());
}

}  // namespace
