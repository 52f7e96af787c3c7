list(APPEND FOLDER_SOURCES LoginBonusManagerTest.cpp DailyRewardsPopupTest.cpp)
list(APPEND FOLDER_LIBS quobbly_rewards quobbly_state)
