#pragma once
// One row of the deck select popup: the deck's name, its leader's portrait, whether it is complete
// and whether it is the selected one. It redraws itself whenever the decks change.
#include <functional>
#include <memory>
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/SpriteKinds.h"
#include "engine/UiLabel.h"
#include "records/ServiceDeckData.h"
#include "ui/LeaderCardSmall.h"

class DeckEntry : public engine::Component {
  public:
    static constexpr std::string_view kTemplate = "Prefabs/DeckEntry";
    static constexpr const char* kSelectedFrame = "btn_yellow";
    static constexpr const char* kFrame = "btn_blue";
    static constexpr engine::Color kInvalidNameColor{1, 0, 0, 1};
    static void RegisterTemplate();

    engine::Handle<engine::SlicedSprite> Frame;
    engine::Handle<engine::Label> DeckNameText, CardCountText;
    engine::Handle<LeaderCardSmall> LeaderPortrait;
    engine::Handle<engine::GameObject> SelectedCheck, RenameButton, InvalidDeckBadge;

    const std::shared_ptr<const ServiceDeckData>& Model() const { return _model; }
    void initialize(const ServiceDeckData& data, bool editable);
    bool IsSelected() const;
    void IsSelected(bool selected);
    void SetOnTap(std::function<void()> callback) { _OnTap = std::move(callback); }
    void SetOnRename(std::function<void()> callback) { _OnRename = std::move(callback); }
    // Bound to the row's controls.
    void OnTap();
    void OnRename();

    void Awake() override;
    void OnDestroy() override;

  private:
    void OnDeckUpdated();

    // A copy: the deck manager replaces its records whole.
    std::shared_ptr<const ServiceDeckData> _model;
    std::function<void()> _OnTap;
    std::function<void()> _OnRename;
};
