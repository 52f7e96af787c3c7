# The siege and hero squad intros of a new player's tutorials in the running client.
list(APPEND FOLDER_SOURCES TutorialIntrosClientTest.cpp)
