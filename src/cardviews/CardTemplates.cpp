// The object templates of the card widget: "Prefabs/Card" with every reference the widget names,
// the dust card's art and the foil dressings the catalogue's foils name.
#include <string>

#include "assets/PartitionsManager.h"
#include "cardviews/CardView.h"
#include "cardviews/FoilEffect.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Templates.h"
#include "engine/Transform.h"

namespace {

constexpr const char* kCardCollection = "UI_Cards";
constexpr int kSkillSlots = 4;
constexpr int kTraitSlots = 2;
constexpr int kLevelPips = 6;
constexpr int kMasteryPips = 12;
constexpr int kRarities = 7;
constexpr int kFusionLevels = 5;
// A skill's or trait's icon inside its slot frame (the frames are 0.64 across).
constexpr engine::Vector2 kSlotIconSize{0.5f, 0.5f};
constexpr float kPipSize = 0.2f;

using engine::GameObject;

// Siblings are drawn in the order they are made, so the order of the Child calls in the builders
// below is also the layering.
GameObject& Child(GameObject& parent, const std::string& name, engine::Vector3 position = {}) {
    GameObject& child = GameObject::Create(name, &parent);
    child.transform().SetLocalPosition(position);
    return child;
}

// A sprite of the card collection; the name is kept when the application has no such collection.
template <class S = engine::SpriteView>
S& CardSprite(GameObject& parent, const std::string& objectName, const std::string& spriteName,
              engine::Vector3 position = {}) {
    S& sprite = Child(parent, objectName, position).AddComponent<S>();
    engine::SpriteCollectionPtr collection = PartitionsManager::Get().LoadLocalCollection(kCardCollection);
    if (!collection || !sprite.SetSprite(collection, spriteName)) sprite.SetSpriteName(spriteName);
    return sprite;
}

engine::Label& Text(GameObject& parent, const std::string& name, engine::Vector3 position = {}) {
    return Child(parent, name, position).AddComponent<engine::Label>();
}

// A progress bar with its fill and label, returned switched off; the owner must activate it. The
// fill is sized in hundredths of a unit, as the card's frames are: 200 by 24 is 2 by 0.24.
UIProgressBar& Bar(GameObject& parent, const std::string& name, engine::Vector3 position) {
    GameObject& root = Child(parent, name, position);
    UIProgressBar& bar = root.AddComponent<UIProgressBar>();
    auto& fill = CardSprite<engine::SlicedSprite>(root, "Fill", "card_progress_bar");
    fill.SetDimensions({200, 24});
    bar.slicedSpriteBar = &fill;
    bar.progressText = &Text(root, "Text");
    root.SetActive(false);
    return bar;
}

// Builds the whole card under one root and stores each part the widget works with in a CardView
// field. Optional parts start inactive and have to be switched on. Lists are filled in index
// order, so an entry's place in its list is its slot number counted from 0.
void BuildCard(GameObject& root) {
    CardView& card = root.AddComponent<CardView>();
    auto& collider = root.AddComponent<engine::BoxCollider>();
    // The collider and the touch area both cover the card's frame: BaseFrame's 250 by 350 is 2.5
    // by 3.5 units.
    collider.SetSize({2.5f, 3.5f, 0.1f});
    card._collider = &collider;
    auto& touch = root.AddComponent<engine::Button>();
    touch.SetSize({2.5f, 3.5f});
    card._uiItem = &touch;
    auto& animator = root.AddComponent<engine::Animator>();
    for (const char* state : {"Front", "Back", "Flip", "Twirl"}) animator.AddState(state, 0.5);
    card.CardFlipAnimator = &animator;

    // What is drawn hangs under Scaler while the collider and the button sit on the root, so
    // scaling Scaler alone leaves the touch area as it is.
    GameObject& scaler = Child(root, "Scaler");
    card.CardScaler = &scaler;
    auto& back = CardSprite(scaler, "Back", "card_back");
    back.gameObject().SetActive(false);
    card.CardBack = &back;

    GameObject& glows = Child(scaler, "RarityGlows");
    card.RarityGlowContainer = &glows;
    // _rarityGlows is filled from Glow0 to Glow6, so the index is the number in the name; indices
    // from 7 on have no glow. The foiled glow below is a separate field and does not lengthen the
    // list.
    for (int r = 0; r < kRarities; ++r) {
        GameObject& glow = Child(glows, "Glow" + std::to_string(r));
        glow.SetActive(false);
        card._rarityGlows.push_back(&glow);
    }
    GameObject& foiledGlow = Child(glows, "FoiledGlow");
    foiledGlow.SetActive(false);
    card._foiledGlow = &foiledGlow;

    // Made before the name and the stats, so drawn under them, as the frame it stands for.
    GameObject& dust = Child(scaler, "DustFrame");
    card.DustFrame = &dust.AddComponent<AssetPrefab>();
    dust.SetActive(false);
    GameObject& frame = Child(scaler, "Frame");
    card.Frame = &frame;
    auto& baseFrame = CardSprite<engine::SlicedSprite>(frame, "BaseFrame", "card_001_frame_optimized");
    baseFrame.SetDimensions({250, 350});
    card.BaseFrame = &baseFrame;
    card._renderersToApplyNowOwnedFX.push_back(
        &baseFrame.gameObject().AddComponent<engine::MeshRenderer>(engine::Material::SpritesDefault()));
    // The picture gets no sprite here and starts hidden, while the placeholder art stays active,
    // so a freshly built card shows the placeholder until the two are switched.
    auto& picture = Child(frame, "Picture", {0, 0.4f, 0}).AddComponent<engine::SpriteView>();
    picture.gameObject().SetActive(false);
    card.Picture = &picture;
    card._renderersToApplyNowOwnedFX.push_back(
        &picture.gameObject().AddComponent<engine::MeshRenderer>(engine::Material::SpritesDefault()));
    GameObject& placeholder = Child(frame, "PlaceholderArt", {0, 0.4f, 0});
    CardSprite(placeholder, "Art", "card_art_placeholder");
    card._placeholderArt = &placeholder;
    card.MythicSheen = &Child(frame, "MythicSheen");
    card.MythicSheen->SetActive(false);
    // Made after the picture and the placeholder, so the fusion frames draw over the art.
    card.FusionFrame = &CardSprite(frame, "FusionFrame", "card_001_fuse_01");
    card.FusionFrame2 = &CardSprite(frame, "FusionFrame2", "card_001_fuse_01_2");
    card.FusionFrame->gameObject().SetActive(false);
    card.FusionFrame2->gameObject().SetActive(false);

    auto& nameFrame =
        CardSprite<engine::SlicedSprite>(scaler, "NameFrame", "card_001_name_optimized", {0, -0.6f, 0});
    nameFrame.SetDimensions({230, 48});
    card.NameFrame = &nameFrame;
    engine::Label& name = Text(scaler, "Name", {0, -0.6f, 0});
    name.SetMargin({0.2f, 0, 0, 0});
    card.NameText = &name;
    card.LevelFrame = &CardSprite(scaler, "LevelFrame", "card_001_level", {-1, 1.5f, 0});
    // A child of its frame, so it moves and hides with it; the attack and health labels hang under
    // StatsFrame in the same way.
    card.LevelText = &Text(card.LevelFrame->gameObject(), "Level");
    card.StatsFrame = &CardSprite(scaler, "StatsFrame", "card_001_stats", {0, -1.5f, 0});
    card.AttackText = &Text(card.StatsFrame->gameObject(), "Attack", {-0.8f, 0, 0});
    card.DefenseText = &Text(card.StatsFrame->gameObject(), "Health", {0.8f, 0, 0});

    // The combo and final form icons share the place at x 1, y 1.5, and both start hidden; shown
    // together, the final form icon would be drawn over the combo icon.
    auto& comboIcon = CardSprite(scaler, "ComboIcon", "card_combo_icon", {1, 1.5f, 0});
    card.ComboIcon = &comboIcon;
    card._comboIconRenderer =
        &comboIcon.gameObject().AddComponent<engine::MeshRenderer>(engine::Material::SpritesDefault());
    card.FinalFormIcon = &CardSprite(scaler, "FinalFormIcon", "card_final_form_icon", {1, 1.5f, 0});
    comboIcon.gameObject().SetActive(false);
    card.FinalFormIcon->gameObject().SetActive(false);

    GameObject& skills = Child(scaler, "Skills", {0, -1, 0});
    // Slots run left to right at x = -0.9 + 0.6 * k: -0.9, -0.3, 0.3 and 0.9. Object names count
    // from 1 and list indices from 0, so Skill1 is entry 0. Each pass adds one entry to every
    // skill list, which keeps the frame, icon, modifiers and text of a slot at the same index.
    for (int k = 0; k < kSkillSlots; ++k) {
        const std::string number = std::to_string(k + 1);
        auto& slotFrame = CardSprite(skills, "Skill" + number, "card_001_skill_" + number,
                                     {-0.9f + 0.6f * static_cast<float>(k), 0, 0});
        slotFrame.gameObject().SetActive(false);
        card.SkillFrames.push_back(&slotFrame);
        card._skillFrameRenderers.push_back(
            &slotFrame.gameObject().AddComponent<engine::MeshRenderer>(engine::Material::SpritesDefault()));
        // Icon, modifiers and value are children of the frame, so hiding the frame hides the slot
        // whole.
        GameObject& slot = slotFrame.gameObject();
        // The skill's icon fits its slot, whatever size the skill art is drawn at.
        card.SkillIcons.push_back(&Child(slot, "Icon").AddComponent<engine::SpriteView>());
        card.SkillIcons.back()->SetSize(kSlotIconSize);
        auto& modifier = CardSprite(slot, "TraitModifier", "card_skill_modifier");
        auto& ipModifier = CardSprite(slot, "ShowModifier", "card_skill_ip_modifier");
        modifier.gameObject().SetActive(false);
        ipModifier.gameObject().SetActive(false);
        card.SkillModifierIcons.push_back(&modifier);
        card.SkillIPModifierIcons.push_back(&ipModifier);
        card.SkillTexts.push_back(&Text(slot, "Value"));
    }

    GameObject& traits = Child(scaler, "Traits", {1.1f, 0, 0});
    // Two switches guard a trait: the panel is off as a whole and each background is off too, so
    // both must be turned on for one to show.
    traits.SetActive(false);
    card.TraitsPanel = &traits;
    for (int i = 0; i < kTraitSlots; ++i) {
        auto& background = CardSprite(traits, "Trait" + std::to_string(i + 1), "card_001_effect",
                                      {0, -0.5f * static_cast<float>(i), 0});
        background.gameObject().SetActive(false);
        card.Traits.push_back(&background);
        card._traitsIcon.push_back(
            &Child(background.gameObject(), "Icon").AddComponent<engine::SpriteView>());
        card._traitsIcon.back()->SetSize(kSlotIconSize);
    }

    GameObject& levelPips = Child(scaler, "LevelPips", {-1, 1.2f, 0});
    for (int p = 0; p < kLevelPips; ++p) {
        // Each pip has art of its own, card_001_lvl_1 to card_001_lvl_6, going down from y 1.2 to
        // 0.2 in the scaler's space.
        auto& pip =
            CardSprite(levelPips, "Pip" + std::to_string(p + 1), "card_001_lvl_" + std::to_string(p + 1),
                       {0, -0.2f * static_cast<float>(p), 0});
        // Pips stack 0.2 apart: each as small, so the shown ones do not cover one another.
        pip.SetSize({kPipSize, kPipSize});
        pip.gameObject().SetActive(false);
        card.LevelPips.push_back(&pip);
    }
    GameObject& masteryPips = Child(scaler, "MasteryPips");
    for (int p = 0; p < kMasteryPips; ++p) {
        // p % 4 gives four heights, 1, 0.75, 0.5 and 0.25, used again by each group of four: Pip1,
        // Pip5 and Pip9 share one place.
        GameObject& pip = Child(masteryPips, "Pip" + std::to_string(p + 1),
                                {-1.25f, 1 - 0.25f * static_cast<float>(p % 4), 0});
        CardSprite(pip, "Sprite", "card_mastery_pip").SetSize({kPipSize, kPipSize});
        pip.SetActive(false);
        card.MasteryLevelPips.push_back(&pip);
    }
    card.MasteryLevelPulse = &Child(scaler, "MasteryPulse");
    card.MasteryLevelPulse->SetActive(false);

    GameObject& banners = Child(scaler, "Banners");
    card._needsResearchBanner = &CardSprite(banners, "NeedsResearch", "card_banner_research");
    card._learnedComboBanner = &CardSprite(banners, "LearnedCombo", "card_banner_learned");
    card._noComboBanner = &CardSprite(banners, "NoCombo", "card_banner_nocombo");
    card._comboPassBanner = &CardSprite(banners, "ComboPass", "card_banner_combopass");
    for (auto* banner : {&card._needsResearchBanner, &card._learnedComboBanner, &card._noComboBanner,
                         &card._comboPassBanner})
        (*banner)->gameObject().SetActive(false);

    // The two bars and the stones count share the place under the card, and each starts hidden,
    // Bar having done so for the first two.
    card.FragmentsProgress = &Bar(scaler, "FragmentsProgress", {0, -2, 0});
    card.MasteryTokensProgress = &Bar(scaler, "MasteryTokensProgress", {0, -2, 0});
    GameObject& stones = Child(scaler, "StonesProgress", {0, -2, 0});
    card._stonesProgressText = &Text(stones, "Text");
    stones.SetActive(false);
    card._stonesProgressBar = &stones;

    card.EffectsContainer = &Child(scaler, "Effects");
    card.foilEffectContainer = &Child(scaler, "Foil");
    GameObject& shimmer = Child(scaler, "UncraftedShimmer");
    card._uncraftedCardShimmer = &shimmer.AddComponent<engine::ParticleSystem>();
    card._uncraftedCardShimmer->loop = true;
    shimmer.SetActive(false);
    GameObject& foilShimmer = Child(scaler, "LegendaryFoilShimmer");
    card._uncraftableLegendaryFoilShimmer = &foilShimmer.AddComponent<engine::ParticleSystem>();
    card._uncraftableLegendaryFoilShimmer->loop = true;
    foilShimmer.SetActive(false);
    GameObject& newTag = Child(scaler, "NewTag", {1, 1.6f, 0});
    CardSprite(newTag, "Sprite", "card_new_tag");
    newTag.SetActive(false);
    card._newTag = &newTag;
    GameObject& stack = Child(scaler, "Stack", {1, -1.6f, 0});
    CardSprite(stack, "Sprite", "card_stack");
    card._stackAmountText = &Text(stack, "Amount");
    stack.SetActive(false);
    card._stackAmountObject = &stack;

    // Made last, so it is drawn over the rest of the card. It stays active and is hidden by its
    // clear colour, so tinting the card takes only a colour change.
    auto& overlay = CardSprite<engine::SlicedSprite>(scaler, "Overlay", "card_overlay");
    overlay.SetDimensions({250, 350});
    overlay.SetColor(engine::Color::clear());
    card._overlay = &overlay;
}

// The foil sprites differ only in name: one 4 by 4 texture, four bytes of 255 per pixel, is made
// at the first call and shared by them. The result is null when Sprite::Create gives none, and
// callers store it as it comes.
std::shared_ptr<engine::Sprite> FoilSprite(const std::string& name) {
    static const engine::TexturePtr texture =
        std::make_shared<engine::Texture2D>(4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 255));
    auto sprite = engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f});
    if (sprite) sprite->SetName(name);
    return sprite;
}

engine::Handle<engine::SpriteMask> Mask(GameObject& parent, const std::string& name) {
    return &Child(parent, name).AddComponent<engine::SpriteMask>();
}

// One foil dressing; `look` names its art ("gold" for the gold foil).
engine::TemplateBuilder FoilBuilder(std::string look) {
    // The look is captured by value because the builder can run long after FoilBuilder has
    // returned.
    return [look](GameObject& root) {
        FoilEffect& foil = root.AddComponent<FoilEffect>();
        foil._spriteMask = Mask(root, "SpriteMask");
        foil._nameMaskDefault = Mask(root, "NameMaskDefault");
        foil._nameMaskCombo = Mask(root, "NameMaskCombo");
        foil._nameMaskDisplay = Mask(root, "NameMaskDisplay");
        // One sprite of each kind per fusion level, entry 0 being level 0: for gold,
        // foil_gold_legendary_mask_0 to foil_gold_legendary_mask_4. Filling the four lists in one
        // loop keeps them equally long.
        for (int f = 0; f < kFusionLevels; ++f) {
            const std::string level = std::to_string(f);
            foil._legendaryMasks.push_back(FoilSprite("foil_" + look + "_legendary_mask_" + level));
            foil._mythicMasks.push_back(FoilSprite("foil_" + look + "_mythic_mask_" + level));
            foil._highlightSprites.push_back(FoilSprite("foil_" + look + "_highlights_" + level));
            foil._shadowSprites.push_back(FoilSprite("foil_" + look + "_shadows_" + level));
        }
        foil._comboMask = FoilSprite("foil_" + look + "_combo_mask");
        foil._gradientLegendary = FoilSprite("foil_" + look + "_gradient_legendary");
        foil._gradientMythic = FoilSprite("foil_" + look + "_gradient_mythic");
        foil._gradientSprite = &Child(root, "GradientSprite").AddComponent<engine::SpriteRenderer>();
        foil._highlights = &Child(root, "Highlights").AddComponent<engine::SpriteRenderer>();
        foil._shadows = &Child(root, "Shadows").AddComponent<engine::SpriteRenderer>();
        foil._gradient = &Child(root, "Gradient").AddComponent<engine::SpriteRenderer>();
        foil._lightLines = &Child(root, "LightLines").AddComponent<engine::SpriteRenderer>();
        foil._lightSphere = &Child(root, "LightSphere").AddComponent<engine::SpriteRenderer>();
        foil._foilShader =
            &Child(root, "FoilShader").AddComponent<engine::MeshRenderer>(engine::Material::SpritesDefault());
        foil._strokeLegendary = &Child(root, "StrokeLegendary");
        foil._strokeMythic = &Child(root, "StrokeMythic");
        GameObject& skillMasks = Child(root, "SkillMasks");
        // Uses the card's own slot count, so entry k of the masks pairs with entry k of the card's
        // skill lists.
        for (int k = 0; k < kSkillSlots; ++k)
            foil._skillMasks.push_back(&Child(skillMasks, "Skill" + std::to_string(k + 1)));
    };
}

void RegisterOnce(const std::string& name, engine::TemplateBuilder builder) {
    // The first registration of a name stands: calling RegisterTemplates again changes nothing,
    // and a template put under the same name beforehand is kept.
    if (!engine::Templates::IsRegistered(name)) engine::Templates::Register(name, std::move(builder));
}

}  // namespace

// Makes the card, dust and foil templates available by name. BuildCard adds an AssetPrefab for the
// dust frame, and that class's own templates are registered first.
void CardView::RegisterTemplates() {
    AssetPrefab::RegisterTemplates();
    RegisterOnce(std::string(kTemplate), BuildCard);
    RegisterOnce("Prefabs/DustCard", [](GameObject& root) {
        engine::SpriteView& sprite = root.AddComponent<engine::SpriteView>();
        // The dust card takes the place of the card's frame, at its size.
        sprite.SetSize({2.5f, 3.5f});
        // Looked up inside the builder, so the collection is needed when a dust card is built, not
        // at registration. The sprite goes on the root itself, whereas CardSprite would put it on
        // a new child.
        engine::SpriteCollectionPtr collection =
            PartitionsManager::Get().LoadLocalCollection(kCardCollection);
        if (!collection || !sprite.SetSprite(collection, "dustCard_01")) sprite.SetSpriteName("dustCard_01");
    });
    // The two foils share one builder and differ only in the word put into their sprite names.
    RegisterOnce("Prefabs/FoilEffect", FoilBuilder("default"));
    RegisterOnce("Prefabs/FoilGold", FoilBuilder("gold"));
}
