# The results of auto-battle batches: their reward popup, the battle history popups and their rows.
list(APPEND FOLDER_SOURCES RewardPopupAutoBattle.cpp BattleResultsPopupAuto.cpp ResultEntry.cpp
 AdventureResultEntry.cpp ArenaResultEntry.cpp ChallengeResultEntries.cpp ResultsPopup.cpp ResultsPopupTemplates.cpp)
list(APPEND FOLDER_LIBS quobbly_rewards quobbly_ui quobbly_assets quobbly_state quobbly_records quobbly_core
 quobbly_engine)
