/*
 * Declares two popups that are each filled by their own Init before being shown. The confirmation
 * keeps a handle to the chosen card and two callbacks for its two ways of paying. The completion
 * popup keeps the starting offset and target level that Init sets and its reveal coroutine later
 * reads.
 */
#pragma once
// The two ends of a combo mastery: the choice between paying with the combo's tokens or with
// mastery stones (counts checked again at the tap), and the reveal of the combo at its new level,
// which closes by itself.
#include <functional>
#include <memory>
#include <vector>

#include "cardviews/CardView.h"
#include "cardviews/ComboMasteryToken.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "records/ServiceCardData.h"
#include "ui/Popup.h"

class MasteryConfirmationPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/MasteryConfirmationPopup";

    // These lists may be empty or hold unset token and icon handles, which are skipped.
    std::vector<engine::Handle<ComboMasteryToken>> _masteryTokens;
    std::vector<engine::Handle<engine::Label>> _masteryStonesText;
    std::vector<engine::Handle<engine::Label>> _masteryTokensText;
    std::vector<engine::Handle<engine::SpriteView>> _masteryTokenIcons;

    using Popup::Init;
    MasteryConfirmationPopup& Init(CardView* card, std::function<void()> withTokens, std::function<void()> withStones);
    void ResearchWithTokens();
    void ResearchWithStones();

  private:
    // Gives 0 when no card is set.
    int CardID() const;
    int NextLevel() const;

    // Either callback may be empty; the tap then just hides the popup.
    std::function<void()> OnResearchWithTokens;
    std::function<void()> OnResearchWithStones;
    engine::Handle<CardView> _card;
};

class MasteryCompletePopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/MasteryCompletePopup";
    static constexpr const char* kShowSound = "Research/quobbly_discover_rarity_combo";

    engine::Handle<engine::Label> TitleText;
    engine::Handle<engine::Label> DescriptionText;
    engine::Handle<engine::Animator> RevealAnimator;
    engine::Handle<engine::GameObject> ComboCardProxy;
    // Created under ComboCardProxy by the first Init if not already set.
    engine::Handle<CardView> ComboCard;

    const engine::Vector3& offset() const { return _offset; }
    bool revealing() const { return _revealing; }

    using Popup::Init;
    MasteryCompletePopup& Init(const std::shared_ptr<ServiceCardData>& card);
    void OnShow() override;
    void OnAfterShow() override;

  private:
    engine::Routine Reveal();

    // Where the reveal starts from; it slides from here to the origin.
    engine::Vector3 _offset{0, 0, 0};
    int _masteryLevel = 0;
    // True from the start of the coroutine until just before it hides the popup.
    bool _revealing = false;
};
