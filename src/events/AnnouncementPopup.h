/*
 * Declares the popup's template parts as public handles and keeps the announcement and paging
 * state private. Callers start with Init, then use Prev, Next and Close; the parts follow from the
 * private state.
 */
#pragma once
// A news announcement of one or more pages, styled by the server, closed with a button that marks
// it watched and may follow a deep link.
#include <vector>

#include "assets/AssetPrefab.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "records/ServiceAnnouncementData.h"
#include "ui/Popup.h"

class AnnouncementPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/AnnouncementPopup";
    // Share of the subtitle's base width used beside a character: 500 becomes 300.
    static constexpr float kCharacterSubtitleShare = 0.6f;

    engine::Handle<engine::Label> title;
    engine::Handle<AssetPrefab> titlePrefab;
    engine::Handle<engine::Label> subTitle;
    engine::Handle<engine::Label> description;
    engine::Handle<engine::GameObject> descriptionContainer;
    engine::Handle<engine::Label> pageCount;
    engine::Handle<AssetPrefab> image;
    engine::Handle<AssetPrefab> leftCharacter;
    engine::Handle<AssetPrefab> rightCharacter;
    engine::Handle<engine::SpriteView> background;
    engine::Handle<engine::SpriteView> descriptionBackground;
    std::vector<engine::Handle<engine::SpriteView>> arrowSprites;
    engine::Handle<engine::Button> prev;
    engine::Handle<engine::Button> next;
    // Alternatives for the last page; at most one of this and confirmCorner is shown.
    engine::Handle<engine::Button> confirm;
    engine::Handle<engine::Button> confirmCorner;
    // Labels that all get the same button text.
    std::vector<engine::Handle<engine::Label>> confirmTexts;
    // Moved to the local position of center, left or right, depending on where the page's
    // character stands.
    engine::Handle<engine::GameObject> content;
    engine::Handle<engine::GameObject> center;
    engine::Handle<engine::GameObject> left;
    engine::Handle<engine::GameObject> right;

    using Popup::Init;
    AnnouncementPopup& Init(const ServiceAnnouncementData& announcement);

    void Prev();
    void Next();
    // Either close button: marks it watched, follows a deep link other than 0, hides.
    void Close();

    int currStep() const { return currStep_; }
    // Returned as int so that PageCount() - 1 is -1 for no pages; an unsigned size would wrap to a
    // huge value.
    int PageCount() const { return static_cast<int>(announcement_.Steps.size()); }
    const ServiceAnnouncementData& announcement() const { return announcement_; }

  private:
    void ApplyStyling();
    void Refresh();

    // A copy of its own, so paging does not depend on the caller's object staying alive.
    ServiceAnnouncementData announcement_;
    // Stays from 0 to PageCount() - 1, and is 0 when there are no pages.
    int currStep_ = 0;
    // Subtitle width before any narrowing; 0 means not measured yet, and Refresh then leaves the
    // label's size alone.
    float baseSubtitleWidth_ = 0;
    bool closed_ = false;
};
