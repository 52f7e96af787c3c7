# The reward choice popup in the running client.
list(APPEND FOLDER_SOURCES RewardChoiceClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
