/*
 * Draws a token for one card and fills its trait slots asynchronously. Each initialize call
 * cancels the previous fill, sets the picture, and starts FillTraits with a fresh token.
 * FillTraits loads the frame and icon of one slot after another and refreshes the progress bar at
 * the end. RefreshProgressBar reads the current managers each time, so it can also be called alone
 * when token counts change.
 */
#include "cardviews/ComboMasteryToken.h"

#include <string>

#include "assets/SpriteManager.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "state/CardManager.h"
#include "state/ComboManager.h"
#include "state/ItemManager.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

void Show(const engine::Handle<engine::SpriteView>& sprite, bool shown) {
    if (sprite) sprite->gameObject().SetActive(shown);
}

}  // namespace

engine::Task<void> ComboMasteryToken::initialize(std::shared_ptr<const Quobbly::Data::Card> card) {
    model_ = std::move(card);
    // The old fill has to be cancelled before its source is replaced, or it could resume and write
    // the previous card's traits over the new ones.
    if (_cancelationSource) {
        _cancelationSource->Cancel();
        _cancelationSource->Dispose();
    }
    _cancelationSource = std::make_unique<engine::CancellationTokenSource>();
    // A null card stops here, after the cancel, so the earlier fill ends but the visuals stay as
    // they were.
    if (!model_) return engine::Task<void>::CompletedTask();
    if (Picture) {
        placeholder_.TakeOrRestore(*Picture, true);
        // The art loads on its own: nothing waits for it and nothing cancels it.
        if (SpriteManager* sprites = Managers::Sprite())
            engine::Forget(sprites->LoadSprite(Picture.get(), std::optional<SpriteData>(model_->Picture())));
        // Only a positive BundleID gets the bundle art scale; zero and below use 1.
        const float scale = model_->BundleID <= 0 ? 1.0f : CardFragment::kBundleArtScale;
        Picture->transform().SetLocalScale({scale, scale, scale});
    }
    // The coroutine is static and takes a handle, so it can notice that the component was
    // destroyed during a load.
    return FillTraits(engine::Handle<ComboMasteryToken>(this), _cancelationSource->Token());
}

engine::Task<void> ComboMasteryToken::FillTraits(engine::Handle<ComboMasteryToken> self,
                                                 engine::CancellationToken cancel) {
    for (std::size_t i = 0; self && i < self->_traits.size(); ++i) {
        // This shared pointer keeps the card alive across the awaits below, even if model_ changes
        // meanwhile.
        const std::shared_ptr<const Quobbly::Data::Card> card = self->model_;
        // Slots beyond the card's traits are hidden: with three slots and two traits, index 2 is
        // switched off.
        if (i >= card->Traits.size()) {
            Show(self->_traits[i], false);
            continue;
        }
        // Without the sprite manager (or the catalogue) the slot shows what it has.
        SpriteManager* sprites = Managers::Sprite();
        if (sprites) {
            // Rarity picks the frame; rarity 3 gives "card_003_effect".
            const std::string effect = "card_00" + std::to_string(card->Rarity) + "_effect";
            engine::Task<void> frame = sprites->LoadSprite(self->_traits[i].get(), effect, 0, cancel);
            co_await frame;
            // Needed after each await, before touching self again: the component may be gone or a
            // newer initialize may have taken over.
            if (!self || cancel.IsCancellationRequested()) co_return;
            const CardManager* cards = Managers::Card();
            const Quobbly::Data::UnitTrait* trait = cards ? cards->GetTraitByID(card->Traits[i]) : nullptr;
            if (trait && i < self->_traitsIcon.size()) {
                engine::Task<void> icon =
                    sprites->LoadSprite(self->_traitsIcon[i].get(), trait->Icon(), cancel);
                co_await icon;
                if (!self || cancel.IsCancellationRequested()) co_return;
            }
        }
        // Shown only after its loads, so a slot that was hidden does not appear with the previous
        // card's sprites.
        Show(self->_traits[i], true);
    }
    if (self) self->RefreshProgressBar();
}

void ComboMasteryToken::RefreshProgressBar() {
    if (!_masteryTokensProgress || !model_) return;
    const ItemManager* items = Managers::Items();
    const ComboManager* combos = Managers::Combo();
    if (!items || !combos) return;
    const int tokens = items->GetMasteryTokens(model_->ID);
    const auto mastered = combos->GetComboMasteryCard(model_->ID);
    // A card without a mastery record counts as level 0, so its bar aims at the cost of level 1.
    const int mastery = mastered ? mastered->MasteryLevel : 0;
    // Below the top level the bar measures tokens against the next level's cost: 4 tokens with a
    // cost of 10 reads "4/10".
    if (mastery < combos->MaxComboMasteryLevel()) {
        const int cost = combos->GetMasteryCost(mastery + 1);
        _masteryTokensProgress->MaxValue(static_cast<float>(cost));
        _masteryTokensProgress->progressCompleteText = std::to_string(tokens) + "/" + std::to_string(cost);
    } else {
        // No next cost exists at the top level, so the maximum is set to the token count itself
        // and the text says MAX.
        _masteryTokensProgress->MaxValue(static_cast<float>(tokens));
        _masteryTokensProgress->progressCompleteText = LocalizationUtil::LocalizeUI("MAX");
    }
    _masteryTokensProgress->Value(static_cast<float>(tokens));
}

// Stops a fill still waiting on a load from continuing after the component is destroyed.
void ComboMasteryToken::OnDestroy() {
    if (!_cancelationSource) return;
    _cancelationSource->Cancel();
    _cancelationSource->Dispose();
}
