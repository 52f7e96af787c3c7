# The fixture battle lost on its last play.
list(APPEND FOLDER_SOURCES BattleLostClientTest.cpp)
