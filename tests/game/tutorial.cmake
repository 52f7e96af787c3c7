# The tutorials through a real start-up, the new player's among them.
list(APPEND FOLDER_SOURCES TutorialStartupTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture quobbly_clientrun)
