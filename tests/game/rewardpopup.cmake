# The reward popup in the running client, and the client's print of its tiles.
list(APPEND FOLDER_SOURCES RewardPopupClientTest.cpp RewardRevealClientTest.cpp HugeRewardClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_app quobbly_fixture)
