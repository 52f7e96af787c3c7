list(APPEND FOLDER_SOURCES AppManager.cpp AuthenticationManager.cpp InitializationManager.cpp EpicGamesScript.cpp SteamScript.cpp)
list(APPEND FOLDER_LIBS quobbly_engine)
