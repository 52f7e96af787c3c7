#pragma once
// A long list of card definitions as a horizontal grid two cards high, drawn by a small pool of
// columns inside a scroll area. The column that leaves one side moves to the other and takes the
// next two cards, so the content never holds more than the pool; the area's offset is then set
// back by the column moved. The optional scrollbar stands for the whole list, not the pool's
// window.
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "cardviews/CardsColumn.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiButton.h"
#include "engine/UiLayout.h"
#include "engine/UiScrollArea.h"
#include "engine/UiScrollbar.h"

class RecycleCardScroller : public engine::Component {
  public:
    using CardPtr = CardView::CardPtr;
    using CardList = std::vector<CardPtr>;
    using ClickHandler = std::function<void(engine::Button&)>;

    // In half column widths.
    static constexpr int RecycleRightOffsetModifier = -3;
    static constexpr int RecycleLeftOffsetModifier = -1;
    static constexpr int ResetPositionRight = 1;
    static constexpr int ResetPositionLeft = 3;

    // A grid of `columns` pooled columns of `columnSize` with a scrollbar, showing `visibleLength`.
    static constexpr std::string_view kTemplate = "Prefabs/RecycleCardScroller";
    static constexpr int kTemplateColumns = 6;
    static constexpr float kTemplateColumnWidth = 200;
    static constexpr float kTemplateColumnHeight = 560;
    static constexpr float kTemplateVisibleLength = 800;
    static void RegisterTemplate();

    engine::Handle<engine::ScrollArea> CardsScroller;
    engine::Handle<engine::LayoutContainer> CardsContainer;
    std::vector<engine::Handle<CardsColumn>> _cardsColumns;
    std::vector<engine::Handle<engine::GameObject>> _cardsColumnObjects;
    engine::Handle<engine::Scrollbar> _scrollBar;

    // Recycling runs only while set; owners set it once their list is loaded.
    bool ShouldRefresh = false;
    // Passed to every bound card's new-release tag.
    bool ShowNewTag = false;

    // `discovered`: the unlocked card ids, or none when every card counts as unlocked.
    void Init(CardList cards, std::optional<std::vector<int>> discovered, bool queryOwnMasteryIfMissing,
              bool loadCardsOnInit, bool visualizeAsCombo, bool visualizeAsCardWithComboFeedback,
              int inputCardID, bool inputCardUnlocked, bool showMaxLevelCards);
    void UpdateCards(CardList cards, bool reset);
    void ToggleCards(bool show);
    // On the click of every column's top and bottom card; the token removes it again.
    int AddCardCallback(ClickHandler handler);
    void RemoveCardCallback(int token);
    // Every card between level 1 and its maximum level; a replacement list takes the place of
    // the shown cards of the same ids.
    void SetMaxLevelOn(bool maxLevelOn, const CardList& cardsToUpdate = {});

    // The scrollbar's and the area's scroll events.
    void SetPosition(float percent);
    void RefreshScrollbar(float areaValue);
    // The whole list's scroll fraction; 0 for a list no longer than the visible length.
    float CurrentOverallPercentage() const;

    const CardList& Cards() const { return _cards; }
    int InitialIndex() const { return _initialIndex; }
    int LeftColumnIndex() const { return _leftColumnIndex; }
    float TotalLength() const { return _totalLength; }
    float ColumnWidth() const { return 2 * _halfCardLength; }
    bool RecycleToRight() const { return _recycleToRight; }
    bool RecycleToLeft() const { return _recycleToLeft; }

    void Start() override;
    void Update() override;

  private:
    enum class Direction { Right, Left };

    void Create();
    int PoolSize() const { return static_cast<int>(_cardsColumns.size()); }
    int ColumnsNeeded() const { return static_cast<int>((_cards.size() + 1) / 2); }
    void SetColumn(int cardIndex, int column);
    void Recycle(Direction direction, int amount);
    // e: the whole-list fraction at which the window is the last one; none when nothing scrolls.
    std::optional<float> LastWindowFraction() const;
    bool Unlocked(const CardPtr& card) const;
    float ContainerX() const;
    static void UnloadUnusedBundles();

    CardList _cards;
    std::optional<std::vector<int>> _discoveredCards;
    bool _queryOwnMasteryIfMissing = false;
    bool _visualizeAsCombo = false;
    bool _visualizeAsCardWithComboFeedback = false;
    int _inputCardID = 0;
    bool _inputCardUnlocked = false;
    bool _showMaxLevelCards = false;
    int _initialIndex = 0;
    int _leftColumnIndex = 0;

    bool _created = false;
    engine::Vector2 _columnSize;
    float _halfCardLength = 0;
    float _recycleRightOffset = 0;
    float _recycleLeftOffset = 0;
    float _resetPositionRight = 0;
    float _resetPositionLeft = 0;
    float _totalLength = 0;
    bool _recycleToRight = false;
    bool _recycleToLeft = false;
    struct ClickListeners {
        int token = 0;
        std::vector<std::pair<engine::Handle<engine::Button>, int>> listeners;
    };
    std::vector<ClickListeners> _clickCallbacks;
    int _nextClickToken = 1;
};
