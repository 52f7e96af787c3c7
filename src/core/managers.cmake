list(APPEND FOLDER_SOURCES AccountPrefs.cpp EpicGamesScript.cpp SteamScript.cpp)
list(APPEND FOLDER_LIBS quobbly_engine)
