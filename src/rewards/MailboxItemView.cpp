/*
 * Fills one list entry from a mail record and reports taps with that same record. Populate keeps
 * the record in model_ and OnTap passes it on, so a tap on an entry that was never filled does
 * nothing. Selection has no field of its own: it is read back from whether SelectedFrame is
 * active.
 */
#include "rewards/MailboxItemView.h"

#include <chrono>
#include <cstdio>
#include <utility>

#include "core/StringFormat.h"
#include "engine/Time.h"

void MailboxItemView::Populate(MailPtr data) {
    if (!data) return;
    model_ = std::move(data);
    gameObject().SetName(StringFormat::Format("Mail {0} (type {1})", model_->MailID, model_->Type));
    // A list refresh shows the same mail again: its icon is loaded once.
    const bool sameIcon = IconAsset && model_->IconAsset &&
                          IconAsset->assetName() == model_->IconAsset->assetName.value_or("") &&
                          IconAsset->bundleID() == model_->IconAsset->assetBundleID;
    // An entry whose mail names no icon comes here too, since sameIcon needs one on both sides.
    if (IconAsset && !sameIcon)
        IconAsset->LoadAsset(model_->IconAsset, std::string(AssetPrefab::DefaultPrefix),
                             std::string(AssetPrefab::DefaultLoadingPath));
    if (SubjectText) SubjectText->SetText(model_->Subject);
    if (TimeText) TimeText->SetText(FormatTime(model_->Time));
}

bool MailboxItemView::IsSelected() const {
    return SelectedFrame && SelectedFrame->activeSelf();
}

void MailboxItemView::IsSelected(bool selected) {
    if (SelectedFrame) SelectedFrame->SetActive(selected);
    if (NormalFrame) NormalFrame->SetActive(!selected);
}

void MailboxItemView::OnTap() {
    if (model_) Tapped.Invoke(model_);
}

engine::Widget* MailboxItemView::Layout() {
    // A lookup that finds nothing is repeated on the next call, because layout_ stays empty.
    if (!layout_) layout_ = gameObject().GetComponent<engine::Widget>();
    return layout_.get();
}

std::string MailboxItemView::FormatTime(std::int64_t unixSeconds) {
    using namespace std::chrono;
    const sys_seconds local{seconds(unixSeconds) + engine::Time::UtcOffset()};
    // The floor matters before 1970: time 0 at an offset of minus one hour is -3600 seconds, which
    // gives 12/31/1969 and 23:00 rather than a negative clock.
    const sys_days day = floor<days>(local);
    const year_month_day date{day};
    const hh_mm_ss clock{local - day};
    char text[32];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d %02d:%02d", static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(date.year()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()));
    return text;
}
