list(APPEND FOLDER_SOURCES BattleEndToEndTest.cpp BattleReplayTest.cpp HandClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
# The board's moments of the fixture battle: speech, the leader's death, the sweep.
list(APPEND FOLDER_SOURCES BattleMomentsTest.cpp)
