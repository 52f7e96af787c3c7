/*
 * Gives callers compile-time names for sound clips, so a misspelled constant stops the build,
 * whereas a misspelled literal would show up only at lookup. AudioManager puts its audio folder in
 * front of a value to load the clip, and the bare value is also the key under which the loaded
 * clip stays in its sound bank. A value therefore has to match the resource path exactly, without
 * that leading folder. The constants are grouped by the folder in their value, and being inline
 * they can be included from many source files.
 */
#pragma once
// The names of the effects (and short jingles) every feature plays with AudioManager::PlaySound:
// a folder of "Audio/" in the built-in resources, a slash and the clip's file name.

namespace AudioConsts {

// Store
inline constexpr const char* SOUND_OUT_OF_CURRENCY = "Store/quobbly_out_of_currency";
inline constexpr const char* SOUND_REWARD_ITEM = "Store/quobbly_reveal_reward";
// The four rarity clips differ only in their last word. Each is a complete literal, so a further
// rarity needs its own constant as well as its own clip.
inline constexpr const char* SOUND_CARD_OPENING_COMMON = "Store/quobbly_pack_open_common";
inline constexpr const char* SOUND_CARD_OPENING_RARE = "Store/quobbly_pack_open_rare";
inline constexpr const char* SOUND_CARD_OPENING_EPIC = "Store/quobbly_pack_open_epic";
inline constexpr const char* SOUND_CARD_OPENING_LEGENDARY = "Store/quobbly_pack_open_legendary";
// Shares the stem of the rarity clips but ends in "intro"; it is a separate clip that has to be
// requested by itself.
inline constexpr const char* SOUND_PACK_OPENING = "Store/quobbly_pack_open_intro";

// PvP
inline constexpr const char* SOUND_REFRESH_OPPONENT = "PvP/quobbly_refresh_opponent";
// The hyphen belongs to the key: "hero_unlock" would be another path and another bank entry.
inline constexpr const char* SOUND_HERO_UNLOCK = "PvP/sfx_vexmoor_hero-unlock";

// UpgradeRecycle
inline constexpr const char* SOUND_UPGRADE_CARD = "UpgradeRecycle/quobbly_upgrade";
inline constexpr const char* SOUND_RECYCLE_CARD = "UpgradeRecycle/quobbly_recycle";
// This folder mixes the prefixes "quobbly_" and "sfx_vexmoor_", so a file name cannot be worked
// out from the constant's name.
inline constexpr const char* SOUND_FUSION_CARD = "UpgradeRecycle/sfx_vexmoor_fusion";
inline constexpr const char* SOUND_MYTHIC_CRAFT = "UpgradeRecycle/sfx_vexmoor_mythic_crafting";
inline constexpr const char* SOUND_MYTHIC_UPGRADE = "UpgradeRecycle/sfx_vexmoor_mythic_upgrade";
inline constexpr const char* SOUND_STONE_CONVERSION = "UpgradeRecycle/sfx_vexmoor_stone_conversion";

// Research
inline constexpr const char* SOUND_RESEARCH_START = "Research/quobbly_start_research";
inline constexpr const char* SOUND_RESEARCH_FINISH = "Research/quobbly_finish_research";
// The file name speaks of discovering a rarity combo, not of a reveal, so search for the value
// when looking for the clip.
inline constexpr const char* SOUND_RESEARCH_REVEAL = "Research/quobbly_discover_rarity_combo";

// Map
inline constexpr const char* SOUND_SWIPE_CAMPAIGN = "Map/quobbly_swipe_campaign";
inline constexpr const char* SOUND_ISLAND_UNLOCK = "Map/quobbly_adventure_world_unlock";
inline constexpr const char* SOUND_NODE_UNLOCK = "Map/quobbly_adventure_level_unlock";
// Here too the words differ: the mastery constant points to the boss node fill clip.
inline constexpr const char* SOUND_MASTERY_COMPLETED = "Map/sfx_vexmoor_boss-node-fill";
inline constexpr const char* SOUND_ONYX_COMPLETED = "Map/sfx_onyx_star";

// GuildWar
inline constexpr const char* SOUND_CLIFF_MOVE = "GuildWar/SFX_island_move";
// The capital letters matter, because the bank compares keys exactly: "GuildWar/sfx_explosion1"
// would be a different entry.
inline constexpr const char* SOUND_CLIFF_EXPLOSION_1 = "GuildWar/SFX_explosion1";
// The number follows without an underscore, so AudioManager::RandomizeClip does not build this
// name: from "GuildWar/SFX_explosion" and a draw of 2 it makes "GuildWar/SFX_explosion_2". A
// caller that wants variety picks between the two constants.
inline constexpr const char* SOUND_CLIFF_EXPLOSION_2 = "GuildWar/SFX_explosion2";
inline constexpr const char* SOUND_GUILD_WAR_MATCH_START = "GuildWar/stg_qorvane_vexmoor_battle_start";

// Combat
inline constexpr const char* SOUND_ATTACK = "Combat/quobbly_attack";
inline constexpr const char* SOUND_COMBO = "Combat/quobbly_card_combine";
// The four drop clips have capitalised words and no prefix, unlike their neighbours; keep that
// spelling when adding one.
inline constexpr const char* SOUND_EPIC_DROP = "Combat/Epic_Drop";
inline constexpr const char* SOUND_SUPER_RARE_DROP = "Combat/Super_Rare_Drop";
inline constexpr const char* SOUND_RARE_DROP = "Combat/Rare_Drop";
inline constexpr const char* SOUND_BASIC_DROP = "Combat/Basic_Drop";
inline constexpr const char* SOUND_DEAL_CARDS = "Combat/quobbly_dealing_cards";
inline constexpr const char* SOUND_COMBO_MENU = "Combat/quobbly_combo_menu";
inline constexpr const char* SOUND_SELECT_CARD = "Combat/quobbly_select_card";
inline constexpr const char* SOUND_PLAY_CARD = "Combat/quobbly_play_card";
inline constexpr const char* SOUND_CARD_DESTROY = "Combat/sfx_vexmoor_destroy-card";
inline constexpr const char* SOUND_LEADER_DAMAGED = "Combat/quobbly_leader_take_damage";
inline constexpr const char* SOUND_LEADER_HEAL = "Combat/quobbly_leader_heal";
inline constexpr const char* SOUND_OPPONENT_FLIP = "Combat/quobbly_card_opponent_flip";
inline constexpr const char* SOUND_SKILL_PUNCH = "Combat/sfx_vexmoor_skill_punch";
inline constexpr const char* SOUND_SKILL_CRIPPLE = "Combat/sfx_vexmoor_skill_cripple";
inline constexpr const char* SOUND_SKILL_BOMB = "Combat/sfx_vexmoor_skill_bomb";
inline constexpr const char* SOUND_SKILL_FART = "Combat/sfx_vexmoor_skill_fart";
inline constexpr const char* SOUND_SKILL_POKE = "Combat/sfx_vexmoor_skill_poke";
inline constexpr const char* SOUND_SKILL_PAYBACK = "Combat/sfx_vexmoor_skill_payback";
inline constexpr const char* SOUND_SKILL_BLOCK = "Combat/sfx_vexmoor_skill_block";
inline constexpr const char* SOUND_SKILL_ENERGIZE = "Combat/sfx_vexmoor_skill_energize";
inline constexpr const char* SOUND_SKILL_HEAL = "Combat/sfx_vexmoor_skill_heal";
inline constexpr const char* SOUND_SKILL_LEECH = "Combat/sfx_vexmoor_skill_leech";
inline constexpr const char* SOUND_SKILL_INSPIRE = "Combat/sfx_vexmoor_skill_inspire";
inline constexpr const char* SOUND_SKILL_SLOW = "Combat/sfx_vexmoor_skill_slow";
inline constexpr const char* SOUND_SKILL_BARRIER = "Combat/sfx_vexmoor_skill_barrier";
// Not derived from the barrier clip above: the value is a shield hit, so changing one leaves the
// other untouched.
inline constexpr const char* SOUND_SKILL_BARRIER_BLOCK = "Combat/sfx_shield_card_hit";
inline constexpr const char* SOUND_SKILL_CHARGE = "Combat/sfx_vexmoor_skill_charge";
// The jab has three clips. The plain jab value is the beginning of the other two, but lookup takes
// whole keys, so it does not stand in for them.
inline constexpr const char* SOUND_SKILL_JAB_BODYGUARD = "Combat/sfx_vexmoor_skill_jab_bodyguard";
inline constexpr const char* SOUND_SKILL_JAB_BARRIER = "Combat/sfx_vexmoor_skill_jab_barrier";
inline constexpr const char* SOUND_SKILL_JAB = "Combat/sfx_vexmoor_skill_jab";
inline constexpr const char* SOUND_SKILL_RALLY = "Combat/sfx_vexmoor_skill_rally";
// Lacks the "skill_" part that most skill clips carry.
inline constexpr const char* SOUND_SKILL_STURDY = "Combat/sfx_vexmoor_sturdy_appear";
// Actor, projectile and target are three separate clips; playing one does not start the others, so
// the caller requests each at its own moment.
inline constexpr const char* SOUND_SKILL_GIVE_ACTOR = "Combat/sfx_vexmoor_skill_give_actor";
inline constexpr const char* SOUND_SKILL_GIVE_PROJECTILE = "Combat/sfx_vexmoor_skill_give_projectile";
inline constexpr const char* SOUND_SKILL_GIVE_TARGET = "Combat/sfx_vexmoor_skill_give_target";
inline constexpr const char* SOUND_SKILL_HIJACK = "Combat/sfx_vexmoor_skill_hijack";
inline constexpr const char* SOUND_SKILL_BODYGUARD = "Combat/sfx_vexmoor_skill_bodyguard";
inline constexpr const char* SOUND_SKILL_BODYGUARD_BLOCK = "Combat/sfx_bodyguard_impact";
// The values say "explosions" in the plural and end in 1, 2 or 3 with no underscore, so they too
// are outside the pattern of RandomizeClip.
inline constexpr const char* SOUND_DEFEAT_EXPLOSION1 = "Combat/sfx_vexmoor_defeat-explosions1";
inline constexpr const char* SOUND_DEFEAT_EXPLOSION2 = "Combat/sfx_vexmoor_defeat-explosions2";
inline constexpr const char* SOUND_DEFEAT_EXPLOSION3 = "Combat/sfx_vexmoor_defeat-explosions3";

// Music
inline constexpr const char* SOUND_VICTORY = "Music/stg_qorvane_quobbly_win";
// The "Music" folder here lies below the audio folder. Played through PlaySound, the jingle obeys
// the sound mute rather than the music mute and starts no cross-fade.
inline constexpr const char* SOUND_DEFEAT = "Music/stg_qorvane_quobbly_lose";

// UI
inline constexpr const char* SOUND_BUTTON_TAP = "UI/quobbly_button_tap";
inline constexpr const char* SOUND_SCREEN_CHANGE = "UI/quobbly_screen_change";
inline constexpr const char* SOUND_POPUP_OPEN = "UI/quobbly_popup_open";
inline constexpr const char* SOUND_POPUP_CLOSE = "UI/quobbly_popup_close";
inline constexpr const char* SOUND_SWIPE = "UI/quobbly_swipe";
inline constexpr const char* SOUND_QUEST_PROGRESS = "UI/quobbly_quest_progress";
inline constexpr const char* SOUND_QUEST_COMPLETE = "UI/quobbly_quest_complete";
inline constexpr const char* SOUND_CRATE_OPEN = "UI/quobbly_crate_open";
inline constexpr const char* SOUND_CRATE_OPEN_INTRO = "UI/quobbly_crate_open_intro";
inline constexpr const char* SOUND_DECK_SCROLL = "UI/quobbly_deck_scroll";
// Entering maps to the "open" clip and leaving to the "close" clip; swapping the values would
// reverse the transition sounds.
inline constexpr const char* SOUND_CLOUD_ENTER = "UI/sfx_vexmoor_cloud-transition_open";
inline constexpr const char* SOUND_CLOUD_LEAVE = "UI/sfx_vexmoor_cloud-transition_close";

// Tutorial
inline constexpr const char* SOUND_IP_INTRO = "Tutorial/quobbly_ip_intro";
inline constexpr const char* SOUND_SELECT_HERO = "Tutorial/quobbly_select_hero";
inline constexpr const char* SOUND_CHARACTER_SLIDE_IN = "Tutorial/quobbly_tutorial_character_slide_in";
inline constexpr const char* SOUND_BOUNCING_ARROW = "Tutorial/quobbly_tutorial_help_arrow";
inline constexpr const char* SOUND_INTRO_VIDEO = "Tutorial/quobbly_intro";

}  // namespace AudioConsts
