#pragma once
// The player's item inventory: a scrolling list of the held items (mythic fragments and mastery
// shards left out), the selected item's details, a use button and an info button. Using sends the
// item to the server through the item manager, except ad crates (a rewarded video first, unless
// the loot booster runs), research and mastery boosts (the research screen), linked items (the
// link) and items used several at once (a quantity slider). It starts the stone tutorials while
// the player holds a stone whose tutorial is not done, and rebuilds its list on every
// "ITEM_INVENTORY_UPDATED" for as long as it exists, hidden or not.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "engine/UiLayout.h"
#include "engine/UiScrollArea.h"
#include "rewards/ItemView.h"
#include "ui/Popup.h"
#include "ui/SliderPopup.h"

class ServiceItemData;
struct CardListEntry;

class ItemsPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/ItemsPopup";
    static constexpr const char* kItemTemplate = "Prefabs/Popups/ItemsPopupItem";
    // The fixed size of one tile in the list.
    static constexpr engine::Vector2 kTileSize{3.6f, 1.0f};

    enum class TutorialToShow {
        None = 0,
        EpicStone = 1,
        LegendaryStone = 2,
        MythicStone = 3,
        SuperLegendaryStone = 4,
        SuperMythicStone = 5
    };

    static constexpr int EPIC_STONE_ITEM_ID = 200002;
    static constexpr int LEGENDARY_STONE_ITEM_ID = 200003;
    static constexpr int MYTHIC_STONE_ITEM_ID = 200001;
    static constexpr int SUPER_LEGENDARY_STONE_ITEM_ID = 200014;
    static constexpr int SUPER_MYTHIC_STONE_ITEM_ID = 200010;
    static constexpr int EPIC_STONE_TUTORIAL_ID = 701;
    static constexpr int LEGENDARY_STONE_TUTORIAL_ID = 702;
    static constexpr int MYTHIC_STONE_TUTORIAL_ID = 703;
    static constexpr int SUPER_LEGENDARY_STONE_TUTORIAL_ID = 704;
    static constexpr int SUPER_MYTHIC_STONE_TUTORIAL_ID = 705;

    engine::Handle<engine::GameObject> NoItemsMessage;
    engine::Handle<engine::ScrollArea> ItemsScroller;
    engine::Handle<engine::LayoutContainer> ItemsContainer;
    engine::Handle<engine::GameObject> InfoButton;
    engine::Handle<ItemView> SelectedItemView;
    engine::Handle<engine::GameObject> UseItemButton;
    std::vector<engine::Handle<engine::Label>> UseItemTexts;
    std::string ItemPrefab = kItemTemplate;
    std::string SliderPopupPrefab = SliderPopup::kTemplate;

    using Popup::Init;
    // Clears the selection and rebuilds the list; not shown.
    ItemsPopup& Init() override;
    void Refresh();
    // None: the empty details, both buttons hidden.
    void ShowItemDetails(std::shared_ptr<const ServiceItemData> item);
    void UseItem();
    void OnClickInfoButton();
    void OnAfterShow() override;
    void OnSliderUseItem(SliderPopup& slider, const ServiceItemData& item, int quantity);
    // The most of the owned item that may be used at once; zero or less when energy (or stamina)
    // has no room for one more.
    static int CalculateMaxSliderValue(const ServiceItemData& item);
    // The cards the info button lists for the item, in the order they are shown.
    static std::vector<int> ChancePoolCards(const ServiceItemData& item);
    static const char* TutorialEvent(TutorialToShow tutorial);

    const std::shared_ptr<const ServiceItemData>& SelectedItem() const { return _selectedItemData; }
    TutorialToShow PendingTutorial() const { return _tutorialToShow; }
    const std::vector<engine::Handle<ItemView>>& Tiles() const { return _items; }

    void Awake() override;

    static void RegisterTemplate();

  private:
    void Listen();
    void ScrollToElementAndHighlight(std::size_t index);
    static void OpenAdCrate(int itemID);
    TutorialToShow StoneTutorial(int* stoneItemID) const;

    engine::Handle<engine::ScrollArea> _scroller;
    engine::Handle<engine::LayoutContainer> _scrollerContainer;
    std::vector<engine::Handle<ItemView>> _items;
    std::shared_ptr<const ServiceItemData> _selectedItemData;
    TutorialToShow _tutorialToShow = TutorialToShow::None;
    std::optional<std::size_t> _itemToHighlighIndex;
    bool _listening = false;

    friend void BuildItemsPopup(engine::GameObject& root);
};
