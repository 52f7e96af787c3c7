#pragma once
// The card catalogue's definitions: a card with its upgrade steps, the stats at a level, the
// level table rows and the buy-back entries. Read by the general JSON serializer.
#include <optional>
#include <string>
#include <vector>

#include "net/CardType.h"
#include "net/JsonConverter.h"
#include "records/ServiceAssetPrefabData.h"
#include "records/ServiceSkillData.h"
#include "records/SpriteData.h"

namespace Quobbly::Data {

enum class CardRarity { NA = 0, Common = 1, Rare = 2, Epic = 3, Legendary = 4, Mythic = 5 };
enum class CardIP {
    NA = 0,
    Brindlewood = 1,
    Cobbleton = 2,
    Marlowrow = 3,
    Dunmarsh = 4,
    Starquay = 5,
    Generic = 6,
    Velvetine = 7
};

// One upgrade step; a value of 0 or less keeps the previous level's value.
struct CardUpgrade {
    int Level = 1;
    int Health = 0;
    int Attack = 0;
    int Power = 0;
    std::vector<ServiceSkillData> Skills;

    CardUpgrade() = default;
    CardUpgrade(int health, int attack, std::vector<ServiceSkillData> skills, int power = 0)
        : Health(health), Attack(attack), Power(power), Skills(std::move(skills)) {}

    QUOBBLY_JSON_FIELDS(CardUpgrade, (Level, "level"), (Health, "health"), (Attack, "attack"),
                        (Power, "power"), (Skills, "skill"))
};

// A card's stats at one level, as getLevel folds them.
class CardLevelStats {
  public:
    int _health = 0;
    int Level = 0;
    int Attack = 0;
    int Power = 0;
    std::vector<ServiceSkillData> Skills;

    CardLevelStats() = default;
    explicit CardLevelStats(const CardUpgrade& upgrade);

    // The unscaled health times the combat health modifier, rounded half to even.
    int Health() const;
    void SetHealth(int unscaled) { _health = unscaled; }
};

struct CardLevel {
    int Level = 0;
    int Rarity = 0;
    int Salvage = 0;
    int SPCost = 0;
    int FusionLevel = 0;

    QUOBBLY_JSON_FIELDS(CardLevel, (Level, "level"), (Rarity, "rarity"), (Salvage, "salvage"),
                        (SPCost, "sp_cost"), (FusionLevel, "fusion_level"))
};

struct RecycledCardData {
    int ID = 0;
    int Count = 0;
    int SingleCost = 0;
    int Level = 0;

    QUOBBLY_JSON_FIELDS(RecycledCardData, (ID, "card_id"), (Count, "count"), (SingleCost, "single_cost"),
                        (Level, "level"))
};

class Card {
  public:
    int _commander = 0;
    int _hidden = 0;
    int _noPvpDrop = 0;
    std::optional<std::string> _name;
    std::optional<std::string> _desc;
    ::CardType _cardType = ::CardType::None;
    std::vector<ServiceSkillData> _baseSkills;
    int _baseHealth = 0;
    int _baseAttack = 0;
    int ID = 0;
    std::optional<std::string> Character;
    int BundleID = 0;
    int CharacterBustBundleID = 0;
    std::optional<ServiceAssetPrefabData> FightPoseAsset;
    std::optional<ServiceAssetPrefabData> FightPoseAssetFlipped;
    std::optional<std::string> _picture;
    int Rarity = 0;
    int IP = 0;
    int CardSet = 0;
    std::vector<CardUpgrade> Upgrades;
    std::vector<std::string> Traits;
    float ComboAttackMultiplier = 1.0f;
    float ComboHealthMultiplier = 1.0f;
    int DefenseCardID = 0;
    int ReleaseTime = 0;
    std::optional<std::string> LeaderGreetingSound;
    std::optional<std::string> LeaderHappySound;
    std::optional<std::string> LeaderSadSound;
    std::optional<RecycledCardData> RecycledCard;

    Card() = default;
    // The cloning form of combo previews and the card archive: identity, art and stats, the given
    // rarity, upgrades and buy-back entry in place of the source's; everything else at its default.
    static Card CloneOf(const Card& source, std::optional<int> rarity = std::nullopt,
                        const std::vector<CardUpgrade>* upgrades = nullptr,
                        std::optional<RecycledCardData> recycledCard = std::nullopt);

    // Runs once after reading: the level-1 step from the base values goes in front, and the
    // steps are ordered by level.
    void Complete();

    Quobbly::Data::CardRarity CardRarity() const { return static_cast<Quobbly::Data::CardRarity>(Rarity); }
    std::string Name() const;
    const std::optional<std::string>& UnlocalizedName() const { return _name; }
    std::string Desc() const;
    const std::optional<std::string>& UnlocalizedDesc() const { return _desc; }
    ::CardType CardType() const;
    bool IsHidden() const { return _hidden > 0; }
    bool LeaderNoPVPDrop() const { return _noPvpDrop > 0; }

    SpriteData Picture() const { return SpriteData(_picture, BundleID); }
    std::string LeaderPictureLowFirst() const;
    SpriteData LeaderPicture() const { return LeaderArt("_card", BundleID); }
    SpriteData LeaderPictureHUD() const { return LeaderArt("_hud", BundleID); }
    SpriteData LeaderPictureNode() const { return LeaderArt("_node", BundleID); }
    SpriteData LeaderPictureFull() const { return LeaderArt("_full", BundleID); }
    SpriteData LeaderPictureVictoryFull() const { return LeaderArt("_victory_full", BundleID); }
    SpriteData LeaderPictureDefeatFull() const { return LeaderArt("_defeat_full", BundleID); }
    SpriteData LeaderPictureDialog() const { return LeaderArt("_dialog", BundleID); }
    SpriteData LeaderPictureDialogFlipped() const { return LeaderArt("_dialog_flipped", BundleID); }
    SpriteData LeaderPictureVictoryDialog() const { return LeaderArt("_victory_dialog", BundleID); }
    SpriteData LeaderPictureDefeatDialog() const { return LeaderArt("_defeat_dialog", BundleID); }
    SpriteData LeaderPictureToken() const { return LeaderArt("_token", BundleID); }
    SpriteData LeaderPictureTokenSmall() const { return LeaderArt("_token_small", BundleID); }
    SpriteData LeaderPictureBust() const { return LeaderArt("_bust", CharacterBustBundleID); }
    SpriteData LeaderPictureBustFlipped() const { return LeaderArt("_bust_flipped", CharacterBustBundleID); }

    // The number of steps, the level-1 step included.
    int MaxLevel() const { return static_cast<int>(Upgrades.size()); }

    static std::string GetRarityDescription(int rarity);
    std::string RarityDescription() const { return GetRarityDescription(Rarity); }
    static std::string GetRarityDescriptionCamelCase(int rarity);
    std::string RarityDescriptionCamelCase() const { return GetRarityDescriptionCamelCase(Rarity); }
    // health + 3 attack; a power beyond an int (stats from the server) is logged and gives 0.
    static int GetCardPower(int attack, int health);

    // The stats at a level; a level above MaxLevel is lowered to it. The result's Level stays
    // that of the first step.
    CardLevelStats getLevel(int level) const;

    // "[Card: ID={0}, Name={1} Picture={2}]".
    std::string ToString() const;

    // Reads the keys, then completes the card: from a JSON value, or from the JSON tree's nodes.
    friend void from_json(const nlohmann::json& j, Card& card);
    friend void from_node(const jsonnode::Node& j, Card& card);
    template <class J>
    friend void ReadCard(const J& j, Card& card);

  private:
    SpriteData LeaderArt(const char* suffix, int bundle) const {
        return SpriteData(LeaderPictureLowFirst() + suffix, bundle);
    }
};

}  // namespace Quobbly::Data
