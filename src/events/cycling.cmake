# The events' shared refresh of the cycling challenges, for the auto-battle list.
list(APPEND FOLDER_SOURCES LTEManagerCycling.cpp)
