# The mega quest track's rows, pass button and scroll.
list(APPEND FOLDER_SOURCES MegaQuestTrackTest.cpp)
list(APPEND FOLDER_LIBS quobbly_campaign quobbly_rewards quobbly_state quobbly_fixture)
