# The tutorial's leader selection and name entry through a new player's real start-up.
list(APPEND FOLDER_SOURCES TutorialViewsClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture quobbly_clientrun)
