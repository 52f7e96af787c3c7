/*
 * Checks the browser held behind a static accessor: setting null makes the next lookup yield a
 * recorder that keeps links in call order, and setting an object makes that very object the one in
 * use.
 */
#include <gtest/gtest.h>

#include "platform/RecordingWebBrowser.h"
#include "platform/WebBrowser.h"

namespace {

TEST(WebBrowser_System, RecordsByDefaultAndCanBeReplaced) {
    // Start from the default, whatever an earlier test left in place.
    platform::WebBrowser::SetSystem(nullptr);
    auto* recording = dynamic_cast<platform::RecordingWebBrowser*>(&platform::WebBrowser::System());
    ASSERT_NE(recording, nullptr);
    recording->OpenURL("https://example.test/a");
    recording->OpenURL("https://example.test/b");
    EXPECT_EQ(recording->OpenedLinks(),
              (std::vector<std::string>{"https://example.test/a", "https://example.test/b"}));

    auto replacement = std::make_unique<platform::RecordingWebBrowser>();
    // Take the address before ownership moves into SetSystem, because the unique_ptr is null
    // afterwards.
    auto* raw = replacement.get();
    platform::WebBrowser::SetSystem(std::move(replacement));
    EXPECT_EQ(&platform::WebBrowser::System(), raw);
    platform::WebBrowser::System().OpenURL("https://example.test/c");
    EXPECT_EQ(raw->OpenedLinks().size(), 1u);

    // Clearing gives a fresh recorder.
    platform::WebBrowser::SetSystem(nullptr);
    auto* fresh = dynamic_cast<platform::RecordingWebBrowser*>(&platform::WebBrowser::System());
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->OpenedLinks().empty());
}

}  // namespace
