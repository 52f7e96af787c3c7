/*
 * Runs the download prompt as a chain of routines: show the popup, poll for the total size, then
 * wait for agreement. OnHide supplies that agreement by setting promptAccepted, and it also starts
 * the download, so the close button needs to do no more than hide the popup.
 */
#include "ui/AssetBundleDownloadPopup.h"

#include "assets/AssetBundleManager.h"
#include "core/CrashReportKeys.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/StringFormat.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/UiButton.h"

using Quobbly::Utils::LocalizationUtil;

engine::Routine AssetBundleDownloadPopup::PromptDownload() {
    if (DownloadLabel) DownloadLabel->SetText(LocalizationUtil::LocalizeUI("Calculating..."));
    // Cleared before showing, or the agreement to an earlier prompt would end the new wait at
    // once. The player may close the popup while the size is still being worked out; the flag is
    // then already set when WaitForPrompt begins.
    promptAccepted = false;
    Popup::Init();
    Show();
    co_yield CalculateDownloadSize();
    co_yield WaitForPrompt();
}

engine::Routine AssetBundleDownloadPopup::CalculateDownloadSize() {
    std::int64_t size = 0;
    for (;;) {
        // Looked up afresh on each pass, since the manager may be missing now and present a second
        // later.
        Ostrolux::AssetBundleManager* assets = Managers::Assets();
        if (assets && assets->TryGetTotalDownloadSize(size)) break;
        co_yield engine::WaitForSeconds(1.0);
    }
    const std::string text = SizeText(size);
    if (DownloadLabel) DownloadLabel->SetText(text);
    CrashReportKeys::Set("latest_download_size", text);
}

engine::Routine AssetBundleDownloadPopup::WaitForPrompt() {
    const engine::LifetimeWatch alive = Watch();
    // The watch is captured by value and tested first: once the popup is gone, the short circuit
    // keeps promptAccepted from being read through a dead `this`, and the wait ends.
    engine::WaitUntil accepted([this, alive] { return !alive.Alive() || promptAccepted; });
    co_yield accepted;
}

void AssetBundleDownloadPopup::OnHide() {
    promptAccepted = true;
    if (Ostrolux::AssetBundleManager* assets = Managers::Assets()) assets->DownloadBundles();
}

std::string AssetBundleDownloadPopup::SizeText(std::int64_t bytes) {
    // Both comparisons are strict: exactly 1048576 bytes reads as 1024kb and exactly 1024 as 1024
    // bytes, while 1572864 is cut to 1mb.
    if (bytes > BYTES_IN_MEGABYTE)
        return StringFormat::Format(LocalizationUtil::LocalizeUI("{0}mb"), bytes / BYTES_IN_MEGABYTE);
    if (bytes > BYTES_IN_KILOBYTE)
        return StringFormat::Format(LocalizationUtil::LocalizeUI("{0}kb"), bytes / BYTES_IN_KILOBYTE);
    return StringFormat::Format(LocalizationUtil::LocalizeUI("{0} bytes"), bytes);
}

void AssetBundleDownloadPopup::RegisterTemplate() {
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        AssetBundleDownloadPopup& popup = root.AddComponent<AssetBundleDownloadPopup>();
        engine::GameObject& title = engine::GameObject::Create("Title", &root);
        title.transform().SetLocalPosition({0, 1.6f, 0});
        title.AddComponent<engine::Label>(LocalizationUtil::LocalizeUI("Download"));
        engine::GameObject& message = engine::GameObject::Create("Message", &root);
        message.transform().SetLocalPosition({0, 0.8f, 0});
        message.AddComponent<engine::Label>(
            LocalizationUtil::LocalizeUI("New content is available. Download size:"));
        engine::GameObject& size = engine::GameObject::Create("DownloadLabel", &root);
        popup.DownloadLabel = &size.AddComponent<engine::Label>();
        engine::GameObject& button = engine::GameObject::Create("CloseButton", &root);
        button.transform().SetLocalPosition({0, -1.5f, 0});
        auto& close = button.AddComponent<engine::Button>();
        close.SetSize({2.5f, 0.8f});
        close.onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Hide(); });
        engine::GameObject::Create("Text", &button)
            .AddComponent<engine::Label>(LocalizationUtil::LocalizeUI("OK"));
    });
}
