list(APPEND FOLDER_SOURCES UiScrollbar.cpp)
