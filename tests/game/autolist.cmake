# The auto-battle list popup in the running client: the gate, the rows, the refresh and the run.
list(APPEND FOLDER_SOURCES AutoBattleListClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
