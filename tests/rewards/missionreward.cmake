# The mission reward strip and its tiles, and the card reveal popup.
list(APPEND FOLDER_SOURCES MissionRewardTest.cpp RevealCardsPopupTest.cpp)
list(APPEND FOLDER_LIBS quobbly_rewards quobbly_state)
