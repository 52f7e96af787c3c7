list(APPEND FOLDER_SOURCES BattleEndToEndTest.cpp BattleReplayTest.cpp HandClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
