/*
 * Sets up a battle scene whose view writes down each overridden call, with its frame number, and
 * in most cases passes it on to the real board view, so a test can check both the order of calls
 * and the resulting board. SetUp creates the managers and registers the scene. A test then builds
 * a record, hands it to the combat manager, loads the scene and announces the screen, which starts
 * the controller's loop. From there it steps frames until a condition such as PausedInPlay holds,
 * and reads the view's calls and the controller's state.
 */
#pragma once
// The board scene's controller over a board view that records what the phase loop asks of it, in
// a scene of the test's own: the battle manager holds the record, the player and card managers
// answer the settings and skills, and the signed-in player is user 100001.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "battle/BoardSceneController.h"
#include "battle/BoardView.h"
#include "battle/CombatManager.h"
#include "cardviews/CardView.h"
#include "core/AccountPrefs.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "net/JSONObject.h"
#include "net/JsonConverter.h"
#include "records/ServiceCombatCardMapData.h"
#include "records/ServiceCombatStatusData.h"
#include "records/ServiceCombatTurnData.h"
#include "state/CardManager.h"
#include "state/ComboManager.h"
#include "state/PlayerManager.h"
#include "support/EngineTest.h"

namespace boardtest {

// Holds the board busy for some frames, as an animation would.
inline engine::Routine Busy(engine::Handle<BoardView> view, int frames) {
    // The handle is tested here and again after the wait, because the view can be destroyed while
    // frames pass, as happens when the scene is loaded again.
    if (view) view->onAnimationStarted();
    // One frame passes per yield. With 0 frames the loop is skipped, and the start and completion
    // signals follow each other directly.
    for (int i = 0; i < frames; ++i) co_yield nullptr;
    if (view) view->onAnimationComplete();
}

// Each call is written as "<frame> <what>"; a card action can be held busy for some frames.
class RecordingBoardView : public BoardView {
  public:
    // Kept in call order. The text before the first space is the frame number, which Names relies
    // on.
    std::vector<std::string> calls;
    // Chooses how long a card action stays busy. Left unset, or returning 0 or less, it lets the
    // real CardAction run.
    std::function<int(const ServiceCombatActionData&)> actionFrames;

    engine::Routine BoardDrop() override { return Note("BoardDrop", BoardView::BoardDrop()); }
    engine::Routine DealCards(std::vector<EntityPtr> cards) override {
        std::string uids;
        // The UIDs are read before the vector is moved into the base call; cards 1 and 2 give
        // "DealCards 1 2".
        for (const auto& card : cards) uids += " " + std::to_string(card->CardUID);
        return Note("DealCards" + uids, BoardView::DealCards(std::move(cards)));
    }
    engine::Routine ShowPlayerTurnPrompt() override {
        return Note("PlayerTurnPrompt", BoardView::ShowPlayerTurnPrompt());
    }
    engine::Routine ShowOpponentTurnPrompt() override {
        return Note("OpponentTurnPrompt", BoardView::ShowOpponentTurnPrompt());
    }
    engine::Routine ShowCardPlay(EntityPtr card, bool isOpponent, int position) override {
        // Built as a separate statement because the card is moved in the call below, and C++
        // doesn't fix the order in which arguments are evaluated.
        const std::string text = "ShowCardPlay " + std::to_string(card->CardUID) +
                                 (isOpponent ? " opponent" : "") + " at " + std::to_string(position);
        return Note(text, BoardView::ShowCardPlay(std::move(card), isOpponent, position));
    }
    engine::Routine CardAction(std::shared_ptr<const ServiceCombatActionData> action,
                               std::shared_ptr<const ServiceCombatActionData> previous) override {
        // The frame count and the text are both taken from the action before the return moves it
        // away.
        const int frames = actionFrames ? actionFrames(*action) : 0;
        Write("CardAction " + std::to_string(action->CardUID) + " " + action->SkillID +
              (previous ? " after " + previous->SkillID : ""));
        // A positive count replaces the real action rather than delaying it: the view is only
        // marked as animating for that many frames.
        return frames > 0 ? Busy(this, frames)
                          : BoardView::CardAction(std::move(action), std::move(previous));
    }
    engine::Routine HeroDeath(int uid) override {
        return Note("HeroDeath " + std::to_string(uid), BoardView::HeroDeath(uid));
    }
    engine::Routine HeroVictory(int uid) override {
        return Note("HeroVictory " + std::to_string(uid), BoardView::HeroVictory(uid));
    }
    engine::Routine ArrangeBoard(bool slideOver) override {
        return Note(std::string("ArrangeBoard") + (slideOver ? " slide" : ""),
                    BoardView::ArrangeBoard(slideOver));
    }
    engine::Routine PlayComboResultCard(std::shared_ptr<ServiceCardData> card, int uid1, int uid2,
                                        bool autoplay) override {
        const std::string text = "PlayComboResultCard " + std::to_string(uid1) + " " + std::to_string(uid2);
        // The play is still recorded and still signals start and completion, but no frame passes
        // and the card is not touched.
        if (!presentOwnPlays) return Note(text, Busy(this, 0));
        return Note(text, BoardView::PlayComboResultCard(std::move(card), uid1, uid2, autoplay));
    }
    // Off: the player's plays leave their cards where they are (for tests of many plays that the
    // server never answers).
    bool presentOwnPlays = true;
    engine::Routine SelectCard(int cardUID, int slot) override {
        return Note("SelectCard " + std::to_string(cardUID) + " " + std::to_string(slot),
                    BoardView::SelectCard(cardUID, slot));
    }
    // Recorded only: unlike RemoveCard or EnableCardsInHand, this call and UpdateCardStatus don't
    // reach the base view.
    void activateCards(const std::vector<int>& uids) override { Write("activateCards" + Uids(uids)); }
    void UpdateCardStatus(const std::vector<ServiceCombatStatusData>& statuses, int uid) override {
        std::string text = "UpdateCardStatus " + std::to_string(uid) + ":";
        for (const auto& status : statuses)
            text += " " + std::to_string(status.CardUID) + "/" + status.StatusFlag;
        Write(text);
    }
    void RemoveCard(int uid) override {
        // Written before the base runs, so that recorded calls the base makes in turn come later
        // in the list.
        Write("RemoveCard " + std::to_string(uid));
        BoardView::RemoveCard(uid);
    }
    void EnableCardsInHand(const std::vector<int>& uids) override {
        Write("EnableCardsInHand" + Uids(uids));
        BoardView::EnableCardsInHand(uids);
    }
    void ShowComboStatusBannerForCardsInHand(int cardUID, const std::vector<int>& learned,
                                             const std::vector<int>& unlearned,
                                             const std::vector<int>& invalid) override {
        // The three labels appear even when their lists are empty: card 2 with 3 learned and 1
        // invalid gives "Banners 2 learned 3 unlearned invalid 1".
        Write("Banners " + std::to_string(cardUID) + " learned" + Uids(learned) + " unlearned" +
              Uids(unlearned) + " invalid" + Uids(invalid));
        BoardView::ShowComboStatusBannerForCardsInHand(cardUID, learned, unlearned, invalid);
    }

    // The calls without their frames.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        // Cuts through the first space only, so "12 CardAction 102 slow" becomes "CardAction 102
        // slow".
        for (const std::string& call : calls) names.push_back(call.substr(call.find(' ') + 1));
        return names;
    }

  private:
    static std::string Uids(const std::vector<int>& uids) {
        std::string text;
        // Each UID brings its own leading space, so an empty list adds nothing to the text.
        for (const int uid : uids) text += " " + std::to_string(uid);
        return text;
    }
    void Write(const std::string& text) {
        calls.push_back(std::to_string(engine::Engine::Current().frameCount()) + " " + text);
    }
    // A plain function, not a coroutine: the entry carries the frame in which the method was
    // called, whenever the returned routine is run.
    engine::Routine Note(const std::string& text, engine::Routine routine) {
        Write(text);
        return routine;
    }
};

class BoardLoopTest : public testsupport::EngineTest {
  protected:
    static constexpr const char* kScene = "BoardLoopTestScene";

    void SetUp() override {
        engine::GameObject& managers = engine::GameObject::Create("Managers");
        // Keeps the managers alive when a scene loads, so the raw pointers below stay usable
        // across several battles in one test.
        engine::DontDestroyOnLoad(&managers);
        managersObject = &managers;
        combat = &managers.AddComponent<CombatManager>();
        Managers::SetCombat(combat, combat->Watch());
        player = &managers.AddComponent<PlayerManager>();
        Managers::SetPlayer(player, player->Watch());
        cards = &managers.AddComponent<CardManager>();
        Managers::SetCard(cards, cards->Watch());
        // The same id as host_id in Record, which makes the record's host the signed-in player.
        AccountPrefs::SetCredentials("100001", "fixture-password");
        // The board's card objects, as the client root registers them.
        CardView::RegisterTemplates();
        // The catalogue names the cards on the board; the server sends its text compact.
        JsonConverterSetup::RegisterCustomConverters();
        // If the file can't be read, the parse below throws and the test fails in SetUp.
        std::ifstream part(std::string(QUOBBLY_REPLIES_DIR) + "/init.d/20-cards.json");
        cards->OnAPIResponse(*VyxCore::Data::JSONObject::FromText(nlohmann::json::parse(part).dump(), false));
        engine::SceneManager::Register(kScene, [](engine::Scene&) {
            engine::GameObject& board = engine::GameObject::Create(BoardSceneController::kBoardObject);
            BoardView::Build(board.AddComponent<RecordingBoardView>());
            engine::GameObject::Create("BoardSceneController").AddComponent<BoardSceneController>();
        });
    }

    // A battle record of user 100001 as the attacker (unless the test's members say otherwise),
    // with cards 1 to 3 of the player and 101 of the opponent.
    static nlohmann::json Record(nlohmann::json turns) {
        // Returned by value, so a test can add to it or overwrite members, such as further
        // card_map entries, before handing it over.
        nlohmann::json record = {{"battle_id", 77},          {"host_id", 100001},
                                 {"host_is_attacker", true}, {"attack_commander", 1005},
                                 {"defend_commander", 1006}, {"player_maxhealth", 30},
                                 {"enemy_maxhealth", 25},    {"turn", std::move(turns)}};
        record["card_map"] = {
            {"1", {{"unit_id", 101}, {"health", 10}, {"attack", 2}}},
            {"2", {{"unit_id", 102}, {"health", 8}, {"attack", 3}, {"skills", {{{"id", "slow"}, {"x", 2}}}}}},
            {"3", {{"unit_id", 103}, {"health", 12}, {"attack", 4}}},
            {"101", {{"unit_id", 102}, {"health", 8}, {"attack", 3}}}};
        return record;
    }

    // Wraps the value as a reply with a single member, so the data enters through the manager's
    // own response handling.
    void Give(const std::string& member, const nlohmann::json& value) {
        combat->OnAPIResponse(
            *VyxCore::Data::JSONObject::FromText(nlohmann::json{{member, value}}.dump(), false));
    }

    // The record arrives and the scene loads and starts.
    void LoadBattle(const nlohmann::json& record) {
        Give("battle_data", record);
        LoadScene();
    }
    void LoadScene() {
        // On a second load the old controller may still be found for a while. Waiting for this
        // handle to go empty makes sure the one found is new; on a first load it is empty from the
        // start.
        const engine::Handle<BoardSceneController> previous = Controller();
        engine::SceneManager::LoadScene(kScene);
        ASSERT_TRUE(
            StepUntil([this, previous] { return !previous && Controller() && Controller()->boardView; }));
    }
    // The navigator's word that the screen has loaded: the loop starts.
    void AnnounceScreen() { Messenger::Broadcast("SCREEN_LOADED"); }
    void StartBattle(const nlohmann::json& record) {
        // Returns once the controller has its board view, so the announcement that follows finds a
        // controller ready for it.
        LoadBattle(record);
        AnnounceScreen();
    }

    // Looked up on each call, since every load replaces the controller; null when there is none.
    BoardSceneController* Controller() const {
        return engine::GameObject::FindObjectOfType<BoardSceneController>();
    }
    // Dereferenced without a check, so a scene must be loaded first. A reference kept from before
    // another load is no longer valid.
    RecordingBoardView& View() const { return *engine::GameObject::FindObjectOfType<RecordingBoardView>(); }
    // False while no controller exists, which lets it serve as a StepUntil condition at any time.
    bool PausedInPlay() const {
        const BoardSceneController* controller = Controller();
        return controller && controller->_paused &&
               controller->_currentPhase == BoardSceneController::TCombatPhase::Play;
    }

    // The "Turn: " lines logged so far.
    std::vector<std::string> TurnLines() const {
        std::vector<std::string> lines;
        for (const auto& line : log.Lines())
            if (line.text.starts_with("Turn: ")) lines.push_back(line.text);
        return lines;
    }

    // These four are set in SetUp and don't own what they point to: the components belong to the
    // managers object.
    engine::GameObject* managersObject = nullptr;
    CombatManager* combat = nullptr;
    PlayerManager* player = nullptr;
    CardManager* cards = nullptr;
};

}  // namespace boardtest
