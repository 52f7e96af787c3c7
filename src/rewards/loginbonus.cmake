# The login-bonus calendar's day tiles, their claims and templates, and the dates they show.
list(APPEND FOLDER_SOURCES LoginBonusDates.cpp DailyLoginReward.cpp DailyLoginRewardClaim.cpp
 DailyRewardsTemplates.cpp)
list(APPEND FOLDER_LIBS quobbly_cardviews quobbly_assets quobbly_ui quobbly_state quobbly_responses quobbly_net
 quobbly_records quobbly_core quobbly_engine)
