/*
 * Shows campaign chapters as a scrolling grid of tiles with mastery stars, and the popup that
 * holds it. The popup hands its campaigns to the list, which creates one tile for each, marks it
 * locked or open, places it and sets the scroll length; selecting and scrolling come after that
 * because they need the tiles and the length. A tap travels back up from tile to list to popup,
 * each passing on the zero-based chapter index. A locked tile stops the tap and shows a message
 * instead.
 */
#include "campaign/ChapterViews.h"

#include <algorithm>
#include <cmath>

#include "assets/SpriteManager.h"
#include "campaign/MissionManager.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "engine/Physics.h"
#include "engine/SlicedArt.h"
#include "engine/Templates.h"
#include "records/Campaign.h"
#include "records/ServiceConfigData.h"
#include "state/PlayerManager.h"
#include "ui/PopupManager.h"
#include "ui/home/TemplateParts.h"

namespace {
// A missing player manager or missing config counts as off, which limits the stars to three.
bool OnyxMasteryEnabled() {
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    return config && config->OnyxMasteryEnabled;
}
}  // namespace

// --- ChapterProgressView ---

std::string ChapterProgressView::StarSprite(int level, bool onyx) {
    // Levels up to 1 earn no star, and from 2 on the star follows from (level - 1) / 3 + 1 in
    // whole numbers: levels 2 and 3 give 1, 4 to 6 give 2, 7 to 9 give 3. Level 10 gives 4 with
    // onyx on and stays at 3 without it.
    if (level <= 1) return {};
    const int star = std::clamp((level - 1) / 3 + 1, 1, onyx ? 4 : 3);
    return MAIN_STAR_SPRITE_NAME + std::to_string(star);
}

void ChapterProgressView::Init(std::shared_ptr<const Quobbly::Data::Campaign> campaign, int chapterIndex) {
    model_ = std::move(campaign);
    chapterIndex_ = chapterIndex;
    const MissionManager* missions = Managers::Mission();
    const bool onyx = OnyxMasteryEnabled();
    // Icons pair with the campaign's missions by position. An icon with no mission, or whose
    // mission is not unlocked, gets the blank star, so a view that is initialised again keeps no
    // stars from its previous chapter.
    for (std::size_t j = 0; j < MasteryIcons.size(); ++j) {
        engine::SpriteView* icon = MasteryIcons[j].get();
        if (!icon) continue;
        std::string star;
        if (model_ && missions && j < model_->Missions.size())
            if (const ServiceMissionData* mission = missions->GetUnlockedMissionData(model_->Missions[j]))
                star = StarSprite(mission->Level, onyx);
        icon->SetSpriteName(star.empty() ? noStarSpriteName : star);
    }
    // The index counts from 0 and the title from 1, so index 0 reads as chapter 1.
    if (Title) Title->SetText(Quobbly::Utils::LocalizationUtil::LocalizeUI("Chapter") + " " + std::to_string(chapterIndex + 1));
}

// --- ChapterButton ---

void ChapterButton::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& tile) {
        auto& button = tile.AddComponent<ChapterButton>();
        engine::GameObject& frame = templateparts::Child("Frame", tile);
        button.Frame = &frame.AddComponent<engine::SpriteView>("btn_mapChapter_blue");
        button.Frame->SetSize({2.4f, 2.4f});
        engine::GameObject& thumbnail = templateparts::Child("Thumbnail", tile, {0, -0.05f, -0.1f});
        button.Thumbnail = &thumbnail.AddComponent<engine::SpriteView>();
        button.Thumbnail->SetSize({1.9f, 0.95f});
        engine::Label& title = templateparts::Text(tile, "Title", {}, {0, 0.72f, -0.2f});
        title.SetSize({2.2f, 0.5f});
        button.Title = &title;
        // The three stars stand at x -0.6, 0 and 0.6. The order they are pushed in matters, since
        // it decides which mission each one shows.
        for (int j = 0; j < 3; ++j) {
            engine::GameObject& star =
                templateparts::Child(("Star" + std::to_string(j + 1)).c_str(), tile,
                                     {-0.6f + 0.6f * static_cast<float>(j), -0.85f, -0.2f});
            auto& icon = star.AddComponent<engine::SpriteView>("icon_star00");
            icon.SetSize({0.5f, 0.5f});
            button.MasteryIcons.push_back(&icon);
        }
        engine::GameObject& lock = templateparts::Child("Lock", tile, {0, 0.05f, -0.3f});
        lock.AddComponent<engine::SpriteView>("icon_lock").SetSize({0.7f, 0.8f});
        // The lock starts hidden and appears only through SetLocked.
        lock.SetActive(false);
        button.Lock = &lock;
        tile.AddComponent<engine::BoxCollider>().SetSize({2.4f, 2.4f, 1});
        // The listener holds a handle and checks it before use, so a tap does not reach a button
        // that is already gone.
        engine::Handle<ChapterButton> handle(&button);
        templateparts::Tappable(tile, {2.4f, 2.4f}).onClick.AddListener(button, [handle](engine::Vector2) {
            if (handle) handle->OnAction();
        });
    });
}

ChapterButton* ChapterButton::Instantiate(std::shared_ptr<const Quobbly::Data::Campaign> campaign, int chapterIndex,
                                          engine::GameObject* parent) {
    // Registering on first use lets tiles be created without any setup call beforehand. The result
    // is null when the template gives no tile or the tile has no ChapterButton.
    if (!engine::Templates::IsRegistered(kTemplate)) RegisterTemplate();
    engine::GameObject* tile = engine::Templates::Instantiate(kTemplate, parent);
    ChapterButton* button = tile ? tile->GetComponent<ChapterButton>() : nullptr;
    if (button) button->Init(std::move(campaign), chapterIndex);
    return button;
}

void ChapterButton::Init(std::shared_ptr<const Quobbly::Data::Campaign> campaign, int chapterIndex) {
    // The thumbnail is requested before the base Init because that call moves the campaign pointer
    // away, leaving nothing to read it from. The load is not waited for, so the tile may be shown
    // before its picture arrives.
    SpriteManager* sprites = Managers::Sprite();
    if (campaign && sprites && Thumbnail)
        engine::Forget(sprites->LoadSprite(Thumbnail.get(), std::optional<SpriteData>(campaign->Thumbnail())));
    ChapterProgressView::Init(std::move(campaign), chapterIndex);
}

void ChapterButton::SetLocked(bool locked) {
    // The stored flag does more than change the look: OnAction reads it to decide whether a tap
    // opens the chapter.
    locked_ = locked;
    if (Frame) Frame->SetSpriteName(locked ? "btn_mapChapter_dis" : "btn_mapChapter_blue");
    if (Thumbnail) Thumbnail->SetColor(locked ? engine::Color{0.5f, 0.5f, 0.5f, 1} : engine::Color{1, 1, 1, 1});
    if (Lock) Lock->SetActive(locked);
}

void ChapterButton::SetHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    if (Frame) Frame->SetSpriteName(highlighted ? "btn_mapChapter_yellow" : "btn_mapChapter_blue");
}

void ChapterButton::OnAction() {
    // A locked chapter never reaches the callback; the player only gets the message about
    // completing the campaign, if a popup manager exists.
    if (locked_) {
        if (PopupManager* popups = Managers::Popup())
            popups->Message(Quobbly::Utils::LocalizationUtil::LocalizeMessage("Complete Campaign Message"), {}, {}, 4.0f, 0.0f,
                            600.0f, 208.0f);
        return;
    }
    if (action_) action_(chapterIndex());
}

// --- ChapterList ---

float ChapterList::PaneWidth() const {
    // The width comes from the pane's collider, which the popup template sizes to the pane.
    // Without a pane or a collider it is 0, and ColumnX then puts every column at x 0.
    const engine::BoxCollider* box = ScrollPane ? ScrollPane->gameObject().GetComponent<engine::BoxCollider>() : nullptr;
    return box ? box->size().x : 0.0f;
}

float ChapterList::ColumnX(int column, float paneWidth) const {
    // The pane is split into equal columns and the result is the column's centre, measured from
    // the middle of the pane. A pane 9 wide with 3 per row gives -3, 0 and 3.
    return paneWidth / static_cast<float>(ItemsPerRow) * (static_cast<float>(column) + 0.5f) - paneWidth * 0.5f;
}

float ChapterList::RowY(int row) const {
    const float r = static_cast<float>(row);
    // This is the distance from the top of the grid down to the row's centre, with one spacing
    // above each row. With a height of 2 and a spacing of 0.5, row 0 is at 1.5 and row 1 at 4. The
    // value is positive, so SetChapters negates it when placing tiles.
    return (r + 0.5f) * ItemHeight + (r + 1) * ItemSpacing;
}

ChapterButton* ChapterList::At(int index) const {
    // An index outside the list gives null, so callers can pass one that matches no tile and
    // simply skip the work.
    return index >= 0 && index < static_cast<int>(buttons_.size()) ? buttons_[index].get() : nullptr;
}

void ChapterList::SetChapters(const std::vector<std::shared_ptr<const Quobbly::Data::Campaign>>& campaigns) {
    // The list owns its tiles, so those from an earlier call are destroyed before new ones are
    // made.
    for (const auto& button : buttons_)
        if (button) engine::Destroy(&button->gameObject());
    buttons_.clear();
    const MissionManager* missions = Managers::Mission();
    const float width = PaneWidth();
    const int perRow = std::max(ItemsPerRow, 1);
    int row = 0;
    for (std::size_t i = 0; i < campaigns.size(); ++i) {
        const int index = static_cast<int>(i);
        ChapterButton* tile = ChapterButton::Instantiate(campaigns[i], index, &gameObject());
        if (!tile) continue;
        // A chapter counts as locked when its campaign is null or there is no mission manager to
        // ask.
        tile->SetLocked(!campaigns[i] || !missions || missions->IsCampaignLocked(campaigns[i]->ID));
        engine::Handle<ChapterList> self(this);
        // The list's callback is looked up at the moment of the tap, so SetOnAction may be called
        // after the tiles exist, as the popup's Init does.
        tile->SetOnAction([self](int chapter) {
            if (self && self->action_) self->action_(chapter);
        });
        const int column = index % perRow;
        tile->transform().SetLocalPosition({ColumnX(column, width), -RowY(row), 0});
        if (column == perRow - 1) ++row;
        buttons_.push_back(tile);
    }
    if (ScrollPane) {
        // The division rounds up so that a partly filled last row counts: 4 chapters at 3 per row
        // give (4 + 2) / 3 = 2 rows.
        const int rows = (static_cast<int>(campaigns.size()) + perRow - 1) / perRow;
        const float measured = static_cast<float>(rows) * (ItemHeight + ItemSpacing);
        // One more spacing leaves a gap under the last row: 2 rows of height 2 and spacing 0.5
        // need 2 * 2.5 + 0.5 = 5.5. The length is never less than the visible part, so a short
        // list has nothing to scroll.
        ScrollPane->SetContentLength(std::max(ScrollPane->visibleLength(), measured + ItemSpacing));
    }
}

void ChapterList::SetSelectedIndex(int index) {
    // The old tile is cleared before the new one is marked; in the other order, selecting the same
    // index again would leave it without its highlight.
    if (ChapterButton* old = At(selectedIndex_)) old->SetHighlighted(false);
    selectedIndex_ = index;
    if (ChapterButton* now = At(index)) now->SetHighlighted(true);
}

void ChapterList::ScrollToChapter(int index) {
    const int row = index / std::max(ItemsPerRow, 1);
    const float visible = ScrollPane ? ScrollPane->visibleLength() : 0.0f;
    const float content = ScrollPane ? ScrollPane->contentLength() : 0.0f;
    // The row is centred in the visible part, then held between the top and the end of the
    // content. With 5 visible, 5.5 of content and a row at 4, centring asks for 1.5 but the limit
    // is 0.5. The content length comes from SetChapters, which therefore has to run first.
    float y = std::max(RowY(row) - visible * 0.5f, 0.0f);
    y = std::min(y, std::max(content - visible, 0.0f));
    // This component sits on the grid itself, and its rows lie at negative y, so raising the grid
    // by y brings lower rows into view.
    engine::Vector3 at = transform().localPosition();
    at.y = y;
    transform().SetLocalPosition(at);
}

int LatestChapterIndex(const std::vector<bool>& locked) {
    // The answer is the chapter just before the first locked one, and later entries do not matter:
    // open, open, locked gives 1. A lock at index 0 or 1 gives 0. With nothing locked it is the
    // last chapter, so three open ones give 2, and an empty list gives 0.
    for (std::size_t i = 0; i < locked.size(); ++i)
        if (locked[i]) return i < 2 ? 0 : static_cast<int>(i) - 1;
    return locked.empty() ? 0 : static_cast<int>(locked.size()) - 1;
}

// --- ChapterSelectPopup ---

ChapterSelectPopup& ChapterSelectPopup::Init(
    const std::vector<std::shared_ptr<const Quobbly::Data::Campaign>>& campaigns, int selectedIndex) {
    Popup::Init();
    if (Chapters) {
        // Tiles must exist before one can be highlighted, and the content length must be set
        // before the scroll position can be limited by it.
        Chapters->SetChapters(campaigns);
        Chapters->SetSelectedIndex(selectedIndex);
        Chapters->ScrollToChapter(selectedIndex);
        engine::Handle<ChapterSelectPopup> self(this);
        Chapters->SetOnAction([self](int index) {
            if (self) self->OnAction(index);
        });
    }
    return *this;
}

void ChapterSelectPopup::OnAction(int index) {
    if (!action_) return;
    // Touch goes off before the callback runs, so a second tap cannot choose another chapter while
    // the first is being handled. OnShow turns it on again. With no callback set, the popup stays
    // usable.
    IsTouchEnabled(false);
    action_(index);
}

void ChapterSelectPopup::OnShow() {
    Popup::OnShow();
    IsTouchEnabled(true);
}

void ChapterSelectPopup::OnHide() {
    // Touch ends before the base class starts hiding, the reverse of OnShow, where the base goes
    // first.
    IsTouchEnabled(false);
    Popup::OnHide();
}

void ChapterSelectPopup::RegisterTemplate() {
    if (!engine::Templates::IsRegistered(ChapterButton::kTemplate)) ChapterButton::RegisterTemplate();
    templateparts::RegisterOnce(kTemplate, [](engine::GameObject& root) {
        auto& popup = root.AddComponent<ChapterSelectPopup>();
        engine::Sliced(root.AddComponent<engine::SpriteView>("popup_frame")).SetSize({11.6f, 9.0f});
        templateparts::Text(root, "Title", Quobbly::Utils::LocalizationUtil::LocalizeUI("Chapters"),
                            {0, 3.9f, -0.1f})
            .SetSize({8.0f, 0.7f});
        engine::GameObject& close = templateparts::Child("CloseButton", root, {5.2f, 3.9f, -0.1f});
        engine::Sliced(close.AddComponent<engine::SpriteView>("frame_small")).SetSize({0.8f, 0.8f});
        templateparts::Text(close, "Label", "X", {0, 0, -0.1f});
        engine::Handle<ChapterSelectPopup> handle(&popup);
        templateparts::Tappable(close, {0.8f, 0.8f}).onClick.AddListener(popup, [handle](engine::Vector2) {
            if (handle) handle->Hide();
        });
        // The pane's origin is its top edge: rows go down from there and the grid scrolls up.
        engine::GameObject& pane = templateparts::Child("ScrollPane", root, {0, kPaneHeight * 0.5f, -0.1f});
        auto& scroll = pane.AddComponent<engine::ScrollArea>(engine::ScrollAxis::Vertical);
        // The visible rectangle hangs below the origin, from -kPaneHeight up to 0, and is centred
        // in x.
        scroll.SetRect({-kPaneWidth * 0.5f, -kPaneHeight, kPaneWidth, kPaneHeight});
        scroll.SetVisibleLength(kPaneHeight);
        auto& box = pane.AddComponent<engine::BoxCollider>();
        box.SetSize({kPaneWidth, kPaneHeight, 1});
        // The collider is lowered by half its height so that it covers the same area as the scroll
        // rectangle. Its width is also what ChapterList::PaneWidth reads, so changing it moves the
        // columns.
        box.SetCenter({0, -kPaneHeight * 0.5f, 0});
        // The grid is a separate child because it is the part that moves: the tiles are created
        // under it, while the pane and its collider stay in place.
        engine::GameObject& grid = templateparts::Child("Chapters", pane);
        auto& list = grid.AddComponent<ChapterList>();
        list.ScrollPane = &scroll;
        scroll.SetContent(&grid);
        popup.Chapters = &list;
    });
}
