# The reward popup, its tiles and the item tile.
list(APPEND FOLDER_SOURCES ItemViewTest.cpp RewardPopupTest.cpp RewardRevealTest.cpp GainTilesTest.cpp
     RewardChoicePopupTest.cpp)
list(APPEND FOLDER_LIBS quobbly_rewards quobbly_state quobbly_fixture)
