# The mission popup of the campaign map.
list(APPEND FOLDER_SOURCES BossSelectPopup.cpp)
