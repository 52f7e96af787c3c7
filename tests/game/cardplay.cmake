# The running client's card play presentation: the play slot and the landings of the fixture battle.
list(APPEND FOLDER_SOURCES BoardPlayClientTest.cpp)
