# The campaign map's pager of campaign islands.
list(APPEND FOLDER_SOURCES MapScroller.cpp)
