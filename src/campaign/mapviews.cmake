# The campaign islands' missions.
list(APPEND FOLDER_SOURCES MapIslandMissions.cpp)
