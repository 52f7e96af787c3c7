# The details popup of one event: its tabs, rankings, fights, challenge level, defense deck and
# rewards.
list(APPEND FOLDER_SOURCES EventInfoPopup.cpp EventInfoPopupFights.cpp ChallengeFightChecks.cpp EventInfoPopupRewards.cpp
 EventInfoPopupTemplate.cpp)
list(APPEND FOLDER_LIBS quobbly_collection quobbly_campaign quobbly_store quobbly_battle quobbly_guild quobbly_cardviews
 quobbly_services quobbly_ui)
