#pragma once
// Chapters, the player's word for campaigns: a chapter's title and one mastery star per mission,
// the tappable chapter tile, and the grid of tiles the map's chapter button opens.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "engine/UiScrollArea.h"
#include "engine/UiSpriteView.h"

namespace Quobbly::Data {
class Campaign;
}

class ChapterProgressView : public engine::Component {
  public:
    static constexpr const char* MAIN_STAR_SPRITE_NAME = "icon_star0";

    engine::Handle<engine::Label> Title;
    // Icon j stands for mission j of the chapter.
    std::vector<engine::Handle<engine::SpriteView>> MasteryIcons;
    std::string noStarSpriteName = "icon_star00";

    virtual void Init(std::shared_ptr<const Quobbly::Data::Campaign> campaign, int chapterIndex);
    const std::shared_ptr<const Quobbly::Data::Campaign>& Model() const { return model_; }
    int chapterIndex() const { return chapterIndex_; }
    // The star of a mission at that mastery level; empty before any mastery (level 1 or less).
    static std::string StarSprite(int level, bool onyx);

  private:
    std::shared_ptr<const Quobbly::Data::Campaign> model_;
    int chapterIndex_ = 0;
};

class ChapterButton : public ChapterProgressView {
  public:
    static constexpr const char* kTemplate = "Prefabs/ChapterButton";

    engine::Handle<engine::SpriteView> Frame;
    engine::Handle<engine::SpriteView> Thumbnail;
    engine::Handle<engine::GameObject> Lock;

    // A new tile from the build's template.
    static ChapterButton* Instantiate(std::shared_ptr<const Quobbly::Data::Campaign> campaign, int chapterIndex,
                                      engine::GameObject* parent = nullptr);
    static void RegisterTemplate();

    void Init(std::shared_ptr<const Quobbly::Data::Campaign> campaign, int chapterIndex) override;
    bool IsLocked() const { return locked_; }
    void SetLocked(bool locked);
    bool IsHighlighted() const { return highlighted_; }
    // Replaces the frame, on a locked tile too.
    void SetHighlighted(bool highlighted);
    void SetOnAction(std::function<void(int)> action) { action_ = std::move(action); }
    // The tile's tap: a locked tile answers with a message and calls nobody.
    void OnAction();

  private:
    bool locked_ = false;
    bool highlighted_ = false;
    std::function<void(int)> action_;
};

class ChapterList : public engine::Component {
  public:
    engine::Handle<engine::ScrollArea> ScrollPane;
    int ItemsPerRow = 3;
    float ItemHeight = 2.6f;
    float ItemSpacing = 0.1f;

    void SetChapters(const std::vector<std::shared_ptr<const Quobbly::Data::Campaign>>& campaigns);
    const std::vector<engine::Handle<ChapterButton>>& buttons() const { return buttons_; }
    int SelectedIndex() const { return selectedIndex_; }
    void SetSelectedIndex(int index);
    // Centres the chapter's row when the range allows.
    void ScrollToChapter(int index);
    void SetOnAction(std::function<void(int)> action) { action_ = std::move(action); }

    // Where a tile stands in a pane of that width.
    float ColumnX(int column, float paneWidth) const;
    float RowY(int row) const;

  private:
    ChapterButton* At(int index) const;
    float PaneWidth() const;

    std::vector<engine::Handle<ChapterButton>> buttons_;
    int selectedIndex_ = 0;
    std::function<void(int)> action_;
};

// The chapter a track's entry shows: the one before the first locked chapter (the first when the
// first or second is locked), else the last. Chapters are given by their lock, in order.
int LatestChapterIndex(const std::vector<bool>& locked);

#include "ui/Popup.h"

// The chapter grid as a popup: a pick turns its touch off, so a second tap picks nothing.
class ChapterSelectPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/ChapterSelectPopup";
    // The grid's pane: three tiles a row, a little more than two rows in sight.
    static constexpr float kPaneWidth = 9.6f;
    static constexpr float kPaneHeight = 6.6f;

    engine::Handle<ChapterList> Chapters;

    // The popup with its title, close button and scrolled grid; the tile's template too.
    static void RegisterTemplate();

    using Popup::Init;
    ChapterSelectPopup& Init(const std::vector<std::shared_ptr<const Quobbly::Data::Campaign>>& campaigns,
                             int selectedIndex);
    void SetOnAction(std::function<void(int)> action) { action_ = std::move(action); }
    void OnAction(int index);
    void OnShow() override;
    void OnHide() override;

  private:
    std::function<void(int)> action_;
};
