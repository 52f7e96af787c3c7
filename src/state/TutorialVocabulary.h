/*
 * Gives the texts and numbers by which client code and tutorial data refer to the same things, as
 * compile-time constants without logic. An event text travels from a feature into
 * ITutorialEvents::EventTriggered, as COPPA_COMPLIANCE_CHECK does from PlayerManager::CheckCoppa.
 * Action texts name what a step does, tags mark what a highlight looks for, and ids are plain
 * integers. The classes have only static members, so no object is needed. The texts are C strings:
 * == between two of them compares addresses, so compare them through std::string_view or
 * std::string.
 */
#pragma once
// The texts that the client's features and the server's tutorial records meet on: the events
// features offer, the step actions, the tags highlights search for and the tutorial ids that
// features test. A text that differs by one letter never matches, so features name these
// constants instead of writing the texts; four event texts are irregular and kept as the server
// sends them.

class TutorialEvents {
  public:
    // The text on the right is what has to agree with the server's records. A constant can be
    // renamed within the client alone, but a changed text needs the same change in the tutorial
    // data.
    static constexpr const char* TAP = "tap";
    // Ends in Open, while screen events further down, such as shopOpened and questsOpened, end in
    // Opened.
    static constexpr const char* SCENE_OPEN = "sceneOpen";
    // The text has an r where the name has its second T. Regular spelling here would stop it from
    // matching the records that use this form.
    static constexpr const char* TUTORIAL_COMPLETE = "turorialComplete";
    static constexpr const char* NAME_ENTERED = "nameEntered";
    static constexpr const char* LEADER_SELECTED = "leaderSelected";
    // Begins with a capital, unlike the other events in this class, because IP keeps both its
    // letters in upper case.
    static constexpr const char* IP_INTRO_SHOWN = "IPIntroShown";
    // PlayerManager::CheckCoppa offers this event and returns whether a tutorial reacted. The
    // completion has its own text below.
    static constexpr const char* COPPA_COMPLIANCE_CHECK = "coppaComplianceCheck";
    static constexpr const char* COPPA_COMPLIANCE_COMPLETE = "coppaComplianceComplete";
    static constexpr const char* TRIGGER_GUILD_TUTORIAL = "triggerGuildTutorial";
    static constexpr const char* PLAYER_TURN = "playerTurn";
    static constexpr const char* HAND_SHOWN = "handShown";
    static constexpr const char* DRAGGING_CARD = "draggingCard";
    static constexpr const char* CARD_SELECTED = "cardSelected";
    static constexpr const char* CARD_HIT = "cardHit";
    static constexpr const char* HERO_HIT = "heroHit";
    static constexpr const char* SKILL_PLAYED = "skillPlayed";
    static constexpr const char* RARITY_PLAYED = "rarityPlayed";
    static constexpr const char* CARD_INFO_SHOWN = "cardInfoShown";
    static constexpr const char* RARITY_INFO_SHOWN = "rarityInfoShown";
    static constexpr const char* MISSION_STARTED = "missionStarted";
    static constexpr const char* COMBAT_COMPLETE = "combatComplete";
    static constexpr const char* PLATINUM_BATTLE_WON = "platinumBattleWon";
    static constexpr const char* REWARDS_SCREEN_CLOSED = "rewardsScreenClosed";
    // The name is singular but the text is plural, and the same holds for the mythic fragments on
    // the next line. The other reward drops are singular in both.
    static constexpr const char* REWARD_DROP_STONE = "rewardDropStones";
    static constexpr const char* REWARD_DROP_MYTHIC_FRAGMENT = "rewardDropMythicFragments";
    static constexpr const char* REWARD_DROP_DECK_SLOT = "rewardDropDeckSlot";
    static constexpr const char* REWARD_DROP_HERO_SQUAD_ITEM = "rewardDropHeroSquadItem";
    static constexpr const char* REWARD_DROP_META_CURRENCY = "rewardDropMetaCurrency";
    static constexpr const char* REWARD_DROP_MASTERY_TOKEN = "rewardDropMasteryToken";
    static constexpr const char* INVENTORY_OPENED = "inventoryOpened";
    // Each of the five stone events has its own text, and a super rarity is not covered by the
    // plain one: inventoryHasMythicStones does not match inventoryHasSuperMythicStones.
    static constexpr const char* INVENTORY_HAS_EPIC_STONES = "inventoryHasEpicStones";
    static constexpr const char* INVENTORY_HAS_LEGENDARY_STONES = "inventoryHasLegendaryStones";
    static constexpr const char* INVENTORY_HAS_MYTHIC_STONES = "inventoryHasMythicStones";
    static constexpr const char* INVENTORY_HAS_SUPER_MYTHIC_STONES = "inventoryHasSuperMythicStones";
    static constexpr const char* INVENTORY_HAS_SUPER_LEGENDARY_STONES = "inventoryHasSuperLegendaryStones";
    static constexpr const char* QUESTS_OPENED = "questsOpened";
    static constexpr const char* RESEARCH_OPENED = "researchOpened";
    static constexpr const char* RESEARCH_CARDS_TAGGED = "researchCardsTagged";
    // The digit stands in the text without a separator. The second card has one event more than
    // the first, for becoming highlightable.
    static constexpr const char* RESEARCH_CARD_1_SELECTED = "researchCard1Selected";
    static constexpr const char* RESEARCH_CARD_2_HIGHLIGHTABLE = "researchCard2Highlightable";
    static constexpr const char* RESEARCH_CARD_2_SELECTED = "researchCard2Selected";
    static constexpr const char* RESEARCH_STARTED = "researchStarted";
    static constexpr const char* RESEARCH_IN_PROGRESS = "researchInProgress";
    // The name ends in OPEN but the text in Opened, so the text cannot be derived from the
    // constant's name.
    static constexpr const char* RESEARCH_PROGRESS_OPEN = "researchProgressOpened";
    static constexpr const char* RESEARCH_FINISHED = "researchFinished";
    static constexpr const char* TRIGGER_COMBO_MASTERY_TUTORIAL = "triggerComboMasteryTutorial";
    static constexpr const char* MASTERY_POPUP_OPENED = "masteryPopupOpened";
    static constexpr const char* SHOP_OPENED = "shopOpened";
    static constexpr const char* SHOP_ITEM_PURCHASED = "shopItemPurchased";
    static constexpr const char* CARD_PACK_OPENED = "cardPackOpened";
    // Separate from cardSelected: a step waiting for one of the two texts is not met by the other.
    static constexpr const char* CARD_TO_UPGRADE_SELECTED = "cardToUpgradeSelected";
    static constexpr const char* UPGRADE_CARD_POPUP_OPENED = "upgradeCardPopupOpened";
    static constexpr const char* UPGRADE_STARTED = "upgradeStarted";
    static constexpr const char* CARD_UPGRADED = "cardUpgraded";
    static constexpr const char* TRIGGER_RECYCLE_TUTORIAL = "triggerRecycleTutorial";
    // The free upgrade card has two events, this one and freeUpgradeCardShown at the end of the
    // list; use the one the tutorial record names.
    static constexpr const char* FREE_UPGRADE_CARD_RECEIVED = "freeUpgradeCardReceived";
    static constexpr const char* CARD_REACHED_MAX_LEVEL = "cardReachedMaxLevel";
    static constexpr const char* MYTHICS_TAB_TAPPED = "mythicsTabTapped";
    static constexpr const char* TRIGGER_MYTHICS_TUTORIAL = "triggerMythicsTutorial";
    static constexpr const char* TRIGGER_MULTIPLE_DECKS_TUTORIAL = "triggerMultipleDecksTutorial";
    static constexpr const char* DECK_ADDED = "deckAdded";
    // The only popup in this list with a text for closing as well as opening; the mastery, upgrade
    // and guild popups have just the opening one.
    static constexpr const char* DECK_SELECT_POPUP_OPENED = "deckSelectPopupOpened";
    static constexpr const char* DECK_SELECT_POPUP_CLOSED = "deckSelectPopupClosed";
    static constexpr const char* FINAL_FORM_CARD_COMBOS_VIEWED = "finalFormCardCombosViewed";
    static constexpr const char* NEW_LEADER_UNLOCKED = "newLeaderUnlocked";
    static constexpr const char* PLAYER_PROFILE_OPENED = "playerProfileOpened";
    static constexpr const char* LEADER_SELECT_OPENED = "leaderSelectOpened";
    static constexpr const char* PLATINUM_LEVEL_REACHED = "platinumLevelReached";
    static constexpr const char* WIN_STREAK_BEGUN = "winStreakBegun";
    static constexpr const char* GUILD_WAR_WAITING_FOR_MATCH = "guildWarWaitingForMatch";
    static constexpr const char* GUILD_WAR_MATCH_IN_PROGRESS = "guildWarMatchInProgress";
    static constexpr const char* GUILD_POPUP_OPENED = "guildPopupOpened";
    static constexpr const char* FREE_UPGRADE_CARD_SHOWN = "freeUpgradeCardShown";
};

// Actions are worded as commands where events report something done: selectCard against
// cardSelected. Both lists are plain const char pointers, so the compiler does not notice an
// action passed where an event is expected.
class TutorialActions {
  public:
    static constexpr const char* SELECT_LEADER = "selectLeader";
    static constexpr const char* ENTER_NAME = "enterName";
    static constexpr const char* START_MISSION = "startMission";
    static constexpr const char* SHOW_DRAG_HINT = "showDragHint";
    // IP stays in capitals inside the text, whereas COPPA further down is written Coppa.
    static constexpr const char* SHOW_IP_INTRO = "showIPIntro";
    // The siege and hero squad intros each have three texts, for show, advance and hide, with the
    // latter two further down. The IP intro has only the one above.
    static constexpr const char* SHOW_SIEGE_INTRO = "showSiegeIntro";
    static constexpr const char* SHOW_HERO_SQUAD_INTRO = "showHeroSquadIntro";
    static constexpr const char* SHOW_HAND = "showHand";
    static constexpr const char* DRAG_CARD = "dragCard";
    // Compare whole texts, not beginnings: selectCard is also the start of selectCardToUpgrade,
    // and a prefix test would take one for the other.
    static constexpr const char* SELECT_CARD = "selectCard";
    static constexpr const char* PLAY_SELECTED_CARD = "playSelectedCard";
    // Opposites are two texts and not one with a value; the same goes for touch, card info and
    // rarity info below.
    static constexpr const char* PAUSE_COMBAT = "pauseCombat";
    static constexpr const char* RESUME_COMBAT = "resumeCombat";
    static constexpr const char* ENABLE_TOUCH = "enableTouch";
    static constexpr const char* DISABLE_TOUCH = "disableTouch";
    static constexpr const char* SHOW_CARD_INFO = "showCardInfo";
    static constexpr const char* HIDE_CARD_INFO = "hideCardInfo";
    static constexpr const char* SHOW_RARITY_INFO = "showRarityInfo";
    static constexpr const char* HIDE_RARITY_INFO = "hideRarityInfo";
    static constexpr const char* TAP_VICTORY = "tapVictory";
    static constexpr const char* SHOW_COPPA_COMPLIANCE = "showCoppaCompliance";
    static constexpr const char* SHOW_QUESTS_PROMPT = "showQuestsPrompt";
    static constexpr const char* OPEN_QUESTS = "openQuests";
    static constexpr const char* OPEN_SHOP = "openShop";
    static constexpr const char* SHOW_GUILD_POPUP = "showGuildPopup";
    static constexpr const char* SHOW_GUILD_PERKS_TAB = "showGuildPerksTab";
    static constexpr const char* SHOW_JOIN_GUILD_TAB = "showJoinGuildTab";
    static constexpr const char* GO_TO_QUEST = "goToQuest";
    static constexpr const char* OPEN_RESEARCH = "openResearch";
    static constexpr const char* START_RESEARCH = "startResearch";
    static constexpr const char* OPEN_RESEARCH_PROGRESS = "openResearchProgress";
    static constexpr const char* FINISH_RESEARCH = "finishResearch";
    static constexpr const char* SHOW_MASTERY_POPUP = "showMasteryPopup";
    static constexpr const char* TAG_RESEARCH_CARDS = "tagResearchCards";
    static constexpr const char* SELECT_RESEARCH_CARD_1 = "selectResearchCard1";
    // Differs from the event researchCard2Highlightable only by the leading set, so the two are
    // easily confused: this is the command, the other the report.
    static constexpr const char* SET_RESEARCH_CARD_2_HIGHLIGHTABLE = "setResearchCard2Highlightable";
    static constexpr const char* SELECT_RESEARCH_CARD_2 = "selectResearchCard2";
    static constexpr const char* ADVANCE_HERO_SQUAD_INTRO = "advanceHeroSquadIntro";
    static constexpr const char* HIDE_HERO_SQUAD_INTRO = "hideHeroSquadIntro";
    static constexpr const char* BUY_ITEM = "buyItem";
    static constexpr const char* SELECT_CARD_TO_UPGRADE = "selectCardToUpgrade";
    static constexpr const char* SHOW_UPGRADE_CARD_POPUP = "showUpgradeCardPopup";
    static constexpr const char* UPGRADE_CARD = "upgradeCard";
    static constexpr const char* SHOW_FREE_UPGRADE_CARD = "showFreeUpgradeCard";
    // Giving the card, showing it and putting it in the inventory are three actions with their own
    // texts, so tutorial data can name each one separately.
    static constexpr const char* GIVE_FREE_UPGRADE_CARD = "giveFreeUpgradeCard";
    static constexpr const char* PUT_FREE_UPGRADE_CARD_IN_INVENTORY = "putFreeUpgradeCardInInventory";
    static constexpr const char* SHOW_DECK_SELECT_POPUP = "showDeckSelectPopup";
    static constexpr const char* ADD_DECK = "addDeck";
    static constexpr const char* SELECT_SECOND_DECK = "selectSecondDeck";
    static constexpr const char* OPEN_PLAYER_PROFILE = "openPlayerProfile";
    static constexpr const char* OPEN_LEADER_SELECT = "openLeaderSelect";
    static constexpr const char* SELECT_NEWLY_UNLOCKED_LEADER = "selectNewlyUnlockedLeader";
    static constexpr const char* HIGHLIGHT_BATTLE_REWARDS = "highlightBattleRewards";
    static constexpr const char* UNHIGHLIGHT_BATTLE_REWARDS = "unhighlightBattleRewards";
    static constexpr const char* ADVANCE_SIEGE_INTRO = "advanceSiegeIntro";
    static constexpr const char* HIDE_SIEGE_INTRO = "hideSiegeIntro";
};

// Tags begin with a capital, unlike the actions, and a lower-case spelling would be a different
// tag.
class TutorialTags {
  public:
    // The default tag of highlightable objects.
    static constexpr const char* HIGHLIGHT = "Highlight";
    static constexpr const char* LAST_CARD = "LastCard";
    // For tutorial data; no feature sets it.
    static constexpr const char* RESEARCH_CARD = "ResearchCard";
};

// These are integer constants, so they can serve as case labels. They have to equal the ids in the
// server's tutorial records; with another number a feature would test for a different tutorial.
class TutorialIDs {
  public:
    static constexpr int INTRO_TUTORIAL_ID = 1;
    static constexpr int FIRST_COMBAT_TUTORIAL_ID = 2;
    static constexpr int QUEST_TUTORIAL_ID = 3;
    // The battle ids lie ten thousand apart and end in 1, from 10001 to 60001, well clear of 1 to
    // 3 above. They are not consecutive, so list them by name instead of counting from the first
    // to the last.
    static constexpr int MARLOWROW_BATTLE_TUTORIAL_ID = 10001;
    static constexpr int STARQUAY_BATTLE_TUTORIAL_ID = 20001;
    static constexpr int COBBLETON_BATTLE_TUTORIAL_ID = 30001;
    static constexpr int BRINDLEWOOD_BATTLE_TUTORIAL_ID = 40001;
    static constexpr int DUNMARSH_BATTLE_TUTORIAL_ID = 50001;
    static constexpr int VELVETINE_BATTLE_TUTORIAL_ID = 60001;
};
