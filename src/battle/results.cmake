# The victory and defeat popups with their rating tile.
list(APPEND FOLDER_SOURCES ResultPopupParts.cpp RatingReward.cpp VictoryPopup.cpp
 DefeatPopup.cpp ResultPopupTemplates.cpp)
list(APPEND FOLDER_LIBS quobbly_ui quobbly_assets quobbly_state quobbly_records quobbly_core quobbly_engine)
# The results flow after a battle on the board and its reward popup.
list(APPEND FOLDER_SOURCES RewardPopupNormalBattle.cpp BattleResultsPopup.cpp)
list(APPEND FOLDER_LIBS quobbly_rewards)
