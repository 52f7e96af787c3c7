# Multi auto-battles: the auto-battle list's mission and the mission a reply unlocked.
list(APPEND FOLDER_SOURCES MissionManagerMultiAutoBattle.cpp)
