# Restart of the game in the process, the lost-connection screen and the quit screen.
list(APPEND FOLDER_SOURCES Restart.cpp LostConnectionScene.cpp QuitScreen.cpp)
list(APPEND FOLDER_LIBS quobbly_engine)
