#pragma once
// A bundle whose buyer picks one of its options before paying: one panel per option with its
// name, guaranteed card, contents and price; the buy button stays disabled until an option with
// an id is chosen, and the purchase sends the chosen option's id with the bundle.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SpriteKinds.h"
#include "engine/UiButton.h"
#include "engine/UiEvent.h"
#include "engine/UiLabel.h"
#include "engine/UiLayout.h"
#include "engine/UiSpriteView.h"
#include "ui/Popup.h"
#include "ui/StoreNavigationData.h"

class BundleContentScroller;
class CardInfoPopup;
class CardView;
class ServiceStoreItemData;
class ShopCostDisplay;
class ShopCostDisplayAutoSizeIAP;

class BundleChoiceView : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/BundleChoiceView";
    static constexpr engine::Vector2 kSize{3.0f, 4.4f};

    engine::Handle<CardView> _guaranteedCardView;
    engine::Handle<engine::Label> _tierTitleLabel;
    engine::Handle<BundleContentScroller> _fullContentScroller, _halfContentScroller;
    engine::Handle<engine::Button> _button;
    engine::Handle<ShopCostDisplay> _cost;
    std::vector<engine::Handle<engine::SpriteView>> _panels;
    std::string _unselectedPanelSprite = "panel_choice";
    std::string _selectedPanelSprite = "panel_choice_selected";
    engine::UiEvent<const std::shared_ptr<ServiceStoreItemData>&> OnClick;

    // -1 without an option.
    int ChoiceID() const;
    bool Selected() const { return _selected; }
    void Selected(bool selected);
    void Populate(std::shared_ptr<ServiceStoreItemData> option);
    const std::shared_ptr<ServiceStoreItemData>& Option() const { return _itemData; }

    void OnButtonClick();
    void OnGuaranteedCardClick();

    static void RegisterTemplate();

  private:
    void ShowGuaranteedCard(int cardID, int level);

    std::shared_ptr<ServiceStoreItemData> _itemData;
    bool _selected = false;
    engine::Handle<CardInfoPopup> _infoPopup;
};

class BundleChoicePopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/BundleChoicePopup";
    static constexpr float TITLE_WIDTH_MIN = 300;
    static constexpr float TITLE_HORIZONTAL_PADDING = 50;

    engine::Handle<engine::Label> _titleLabel, _description;
    engine::Handle<engine::SlicedSprite> _titleContainer;
    // The option list: one view per option, lined up in order.
    engine::Handle<engine::LayoutContainer> _bundleChoiceList;
    std::vector<engine::Handle<ShopCostDisplayAutoSizeIAP>> _costDisplays;
    engine::Handle<engine::Button> _buyButton;
    engine::Handle<engine::GameObject> _disabledBuyButton;

    using Popup::Init;
    BundleChoicePopup& Init(std::shared_ptr<ServiceStoreItemData> storeItem, StoreNavigationData navigationData);
    void RefreshBuyButton();
    void RefreshContent();
    void OnHide() override;
    // The buy button.
    void Purchase();

    int ChoiceID() const { return _choiceID; }
    const std::vector<engine::Handle<BundleChoiceView>>& Views() const { return views_; }
    const std::shared_ptr<ServiceStoreItemData>& Item() const { return _storeItemData; }

    static void RegisterTemplate();

  private:
    void OnOptionClick(const std::shared_ptr<ServiceStoreItemData>& option);

    std::shared_ptr<ServiceStoreItemData> _storeItemData;
    StoreNavigationData _navigationData;
    int _choiceID = -1;
    std::vector<engine::Handle<BundleChoiceView>> views_;
};
