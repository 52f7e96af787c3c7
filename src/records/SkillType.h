/*
 * Catalogue records keep the JSON values in plain members, and small accessors derive what callers
 * use: display texts through the localization lookup, flags from integers, and sprites from an
 * asset name with a bundle id. Most records list their keys in a field macro, while UnitTrait has
 * its own reader because its hidden flag passes through the constructor. CombatEntity has no JSON
 * binding here; its constructors fill it, and the sign of its UID tells cards from heroes.
 */
#pragma once
// The catalogue's definitions beside the cards: skills, sets, traits, shows and foils, and the
// small battle-entity record of the same namespace. Read by the general JSON serializer.
#include <optional>
#include <string>
#include <string_view>

#include "net/JsonConverter.h"
#include "records/ServiceAssetPrefabData.h"
#include "records/SpriteData.h"

namespace Quobbly::Data {

class SkillType {
  public:
    static constexpr std::string_view QUEST_PROGRESS = "quest";
    static constexpr std::string_view COMMANDER_MESSAGE = "commanderMessage";
    // A text like the other ids, not the number 0.
    static constexpr std::string_view ATTACK = "0";
    static constexpr std::string_view ATTACK_BOOST = "attackboost";
    static constexpr std::string_view HEALTH_BOOST = "healthboost";
    static constexpr std::string_view SKILL_BOOST = "skill_boost";
    static constexpr std::string_view SLOW = "slow";
    static constexpr std::string_view ARMORED = "armored";
    static constexpr std::string_view BARRIER = "barrier";
    static constexpr std::string_view BODYGUARD = "bodyguard";

    // The catalogue's own wording, used as the fallback of the lookup; Name(), Desc() and
    // ShortDesc() give the text to display.
    std::optional<std::string> _name;
    std::optional<std::string> _desc;
    std::optional<std::string> _shortDesc;
    int _hidden = 0;
    std::optional<std::string> _icon;
    int _bundleId = 0;
    std::optional<std::string> SkillTypeID;
    int Order = 0;
    std::optional<std::string> Sound;
    std::optional<std::string> TargetAnim;
    std::optional<std::string> ActorAnim;
    std::optional<std::string> Projectile;
    // The skill's weight in combo values.
    int Power = 0;
    std::optional<ServiceAssetPrefabData> Asset;
    std::optional<std::string> StatusFlag;

    std::string Name() const;
    std::string Desc() const;
    std::string ShortDesc() const;
    bool Hidden() const { return _hidden > 0; }
    // Built anew on each call from the current icon and bundle, so there is no cached sprite to
    // refresh.
    SpriteData IconInfo() const { return SpriteData(_icon, _bundleId); }

    // Ties each member to its JSON key. The names can differ, as with Asset and "prefab", so
    // renaming a member must leave the key alone, and a new member needs its own pair.
    QUOBBLY_JSON_FIELDS(SkillType, (_name, "name"), (_desc, "desc"), (_shortDesc, "short_desc"),
                        (_hidden, "hidden"), (_icon, "icon"), (_bundleId, "asset_bundle"),
                        (SkillTypeID, "id"), (Order, "order"), (Sound, "sound"), (TargetAnim, "target_anim"),
                        (ActorAnim, "actor_anim"), (Projectile, "projectile"), (Power, "power"),
                        (Asset, "prefab"), (StatusFlag, "status_flag"))
};

class CardSet {
  public:
    // Starts at 0, so a set is invisible until its data says otherwise; skills and traits work the
    // other way round and show unless marked hidden.
    int _visible = 0;
    int ID = 0;
    std::optional<std::string> Name;
    std::optional<std::string> Icon;

    bool Visible() const { return _visible > 0; }

    QUOBBLY_JSON_FIELDS(CardSet, (_visible, "visible"), (ID, "id"), (Name, "name"), (Icon, "picture"))
};

class UnitTrait {
  public:
    std::optional<std::string> _icon;
    // Starts at 1, not 0 as in the other records: bundle ids below 1 mean the sprites built into
    // the application, so a trait without "asset_bundle" points to bundle 1 instead.
    int _bundleId = 1;
    std::optional<std::string> _name;
    std::optional<std::string> ID;
    bool Hidden = false;

    // Takes the integer as the catalogue sends it and keeps only whether it is above 0.
    explicit UnitTrait(int hidden = 0) : Hidden(hidden > 0) {}

    SpriteData Icon() const { return SpriteData(_icon, _bundleId); }
    // Looked up under the lower-cased name, spaces kept.
    std::string Name() const;

    // "hidden" goes to the constructor, as an integer above 0.
    friend void from_json(const nlohmann::json& j, UnitTrait& trait);
};

class UnitIP {
  public:
    int ID = 0;
    // Shared by the logo and the card back, so both have to be in the same bundle.
    int _bundleId = 0;
    std::optional<std::string> Name;
    std::optional<std::string> CardBackAsset;
    std::optional<std::string> Logo;

    SpriteData LogoSprite() const { return SpriteData(Logo, _bundleId); }
    SpriteData CardBackSprite() const { return SpriteData(CardBackAsset, _bundleId); }

    QUOBBLY_JSON_FIELDS(UnitIP, (ID, "id"), (_bundleId, "asset_bundle"), (Name, "name"),
                        (CardBackAsset, "cardBack"), (Logo, "logo"))
};

struct ServiceFoilDefinitionData {
    std::optional<std::string> Name;
    int ID = 0;
    std::optional<std::string> AssetName;

    QUOBBLY_JSON_FIELDS(ServiceFoilDefinitionData, (Name, "name"), (ID, "id"), (AssetName, "asset"))
};

class CombatEntity {
  public:
    // The sign carries the kind: above 0 a card, below 0 a hero. An entity with UID 0 is neither.
    int UID = 0;
    int CardID = 0;
    int Health = 0;
    int MaxHealth = 0;
    int Attack = 0;
    int Level = 1;
    std::string Name;
    int TurnsToActivate = 1;
    int AttackBoost = 0;
    int AttackWeaken = 0;

    // Leaves health and attack at 0 and the level at 1 for the caller to fill in.
    explicit CombatEntity(int uid) : UID(uid) {}
    // One health value sets both the current and the maximum, so an entity made with 20 starts at
    // 20 of 20.
    CombatEntity(int uid, int cardID, int health, int attack, int level)
        : UID(uid), CardID(cardID), Health(health), MaxHealth(health), Attack(attack), Level(level) {}
    // Differs from the constructor above only in its fourth argument: a number there is the
    // attack, a text is the name. This form leaves Attack at 0.
    CombatEntity(int uid, int cardID, int health, std::string name, int level)
        : UID(uid), CardID(cardID), Health(health), MaxHealth(health), Level(level), Name(std::move(name)) {}

    bool isCard() const { return UID > 0; }
    bool isHero() const { return UID < 0; }
};

}  // namespace Quobbly::Data
