#pragma once
// One entry of the mailbox list: the mail's icon, subject and time, with a normal and a selected
// frame (exactly one shows). A tap raises Tapped with the entry's mail. MailList stacks the entries.
#include <cstdint>
#include <memory>
#include <string>

#include "assets/AssetPrefab.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiEvent.h"
#include "engine/UiLabel.h"
#include "engine/UiLayout.h"
#include "records/ServiceMailData.h"
#include "ui/LayoutDisplayList.h"

class MailboxItemView : public engine::Component {
  public:
    using MailPtr = std::shared_ptr<ServiceMailData>;

    engine::Handle<engine::GameObject> NormalFrame;
    engine::Handle<engine::GameObject> SelectedFrame;
    engine::Handle<AssetPrefab> IconAsset;
    engine::Handle<engine::Label> SubjectText;
    engine::Handle<engine::Label> TimeText;
    engine::UiEvent<const MailPtr&> Tapped;

    // Nothing for none.
    void Populate(MailPtr data);
    // The display list's bind.
    void SetData(const MailPtr& data) { Populate(data); }
    const MailPtr& model() const { return model_; }

    bool IsSelected() const;
    void IsSelected(bool selected);
    // Raises Tapped with the shown mail; the entry's button calls it.
    void OnTap();
    // The layout component on the entry, found on first use.
    engine::Widget* Layout();

    // Seconds after 1970-01-01 UTC as the device's local short date and short time, in the
    // client's invariant culture: "MM/dd/yyyy HH:mm".
    static std::string FormatTime(std::int64_t unixSeconds);

  private:
    MailPtr model_;
    engine::Handle<engine::Widget> layout_;
};

// The mailbox's list: one MailboxItemView per mail, stacked in a layout container inside a
// scroll area; onElementAdded announces each entry made.
class MailList : public LayoutDisplayList<MailboxItemView, MailboxItemView::MailPtr> {
  public:
    void Awake() override { Wire(); }
    // The entries join the container from now on. The popup's list is filled before its object
    // first wakes, so the popup's template wires it at once; waking later adds nothing twice.
    void Wire() {
        if (wired_) return;
        wired_ = true;
        LayoutDisplayList::Awake();
    }

  private:
    bool wired_ = false;
};
