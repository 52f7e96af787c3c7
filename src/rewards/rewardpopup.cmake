# The reward popup with its tiles (item, XP, mythic fragments, event points, leader tokens) and the
# item manager's way to it.
list(APPEND FOLDER_SOURCES RewardPopup.cpp RewardPopupTiles.cpp RewardPopupButtons.cpp RewardPopupReveal.cpp
 RewardPopupTemplate.cpp
 ItemView.cpp XPReward.cpp MythicFragmentReward.cpp EventPointsView.cpp
 LeaderTokenReward.cpp ItemPopups.cpp)
list(APPEND FOLDER_LIBS quobbly_portraits quobbly_cardviews quobbly_ui quobbly_assets quobbly_state quobbly_records quobbly_core
 quobbly_engine)
