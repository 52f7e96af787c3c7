#pragma once
// The battle in progress: the current battle record, the record of a battle that a restart
// interrupted, the battleground effects and how each skill is animated. Answers lookups on the
// current record and sends the player's play, a skip or a surrender. Starts at once; the records
// arrive with the replies it reads.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameManager.h"
#include "net/JSONObject.h"
#include "records/IBattlegroundEffectCatalog.h"

class PlayCardResponse;
class ServiceCombatData;
class ServiceCombatBattlegroundEffectData;
class ServiceCombatCardMapData;
class ServiceComboCardData;
class InitResponse;
struct ServiceCombatAnimationData;

class CombatManager : public GameManager, public IBattlegroundEffectCatalog {
  public:
    using ReplyCallback = std::function<void(PlayCardResponse&)>;
    using ComboPtr = std::shared_ptr<ServiceComboCardData>;

    // The refusal a reply gets whose "battle_data" holds no battle the board can show.
    static constexpr std::string_view kBadReply = "bad reply";

    // Where Startup finds the start-up reply ("init"); the composition root fills it.
    static void SetStartupReply(std::function<std::shared_ptr<const InitResponse>()> source);

    void Startup() override;
    void Shutdown() override;
    void OnDestroy() override;
    void OnAPIResponse(VyxCore::Data::JSONObject& response) override;

    // The interrupted battle's record as the start-up reply gave it ("active_battle_data"); empty
    // when none.
    std::string PrevBattleJSON;
    // The interrupted battle parsed from PrevBattleJSON, waiting to become the current record.
    std::shared_ptr<ServiceCombatData> PrevBattleData;
    // The current battle ("battle_data" of the latest reply that carried one); null before.
    std::shared_ptr<ServiceCombatData> CombatData;
    // Skill name to its animation; one entry serves every skill it lists. Replaced whole.
    std::map<std::string, std::shared_ptr<const ServiceCombatAnimationData>> AnimationConfigs;

    // The first effect of the catalogue with that id; null when there is none.
    std::shared_ptr<const ServiceCombatBattlegroundEffectData> GetBattlegroundEffect(
        int effectId) const override;
    std::vector<std::shared_ptr<const ServiceCombatBattlegroundEffectData>> BattleEffectsInForce()
        const override;
    const std::vector<std::shared_ptr<const ServiceCombatBattlegroundEffectData>>& BattlegroundEffects()
        const {
        return battlegroundEffects_;
    }

    // The first card of the current record's card map with that uid; null when none.
    std::shared_ptr<ServiceCombatCardMapData> GetCombatCardData(int cardUID) const;
    // The combo card of the two cards in either order: the combos on offer first, then the hand
    // combos; null when neither lists the pair.
    ComboPtr GetComboResult(int uid1, int uid2) const;
    // Among the combos on offer with the card as an ingredient, the first of the greatest power
    // above 0; null when none.
    ComboPtr GetBestComboResultForCard(int cardUID) const;

    // The whole text of PrevBattleJSON is the record itself.
    void ParsePreviousBattleData();
    // PrevBattleData becomes the current record.
    void ResumePreviousBattle();

    // The player's card, or two-card combo, as "playCard" or, in battlefield-combo mode,
    // "playBattlefieldCard". A first uid of 0 sends the second alone. The callback runs with the
    // reply, whatever its result.
    void PlayCard(int uid1, int uid2, ReplyCallback callback = {});
    // "playCard" with "skip": the server plays the battle out.
    void SkipPlayCard(ReplyCallback callback = {});
    // Sends "forfeitBattle"; the callback runs with the reply, whatever its result.
    void ForfeitBattle(ReplyCallback callback = {});
    // A current record without an outcome.
    bool IsInCombat() const;

    // The rule of the best combo over any list of combos on offer.
    static ComboPtr BestComboFor(const std::vector<ComboPtr>& combos, int cardUID);

  private:
    void Unregister();
    void ReadAnimationConfigs(const VyxCore::Data::JSONObjectPtr& node);
    bool CanSend(const char* operation) const;

    // Replaced whole by every reply carrying "battleground_effect_data".
    std::vector<std::shared_ptr<const ServiceCombatBattlegroundEffectData>> battlegroundEffects_;
};
