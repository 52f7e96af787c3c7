list(APPEND FOLDER_SOURCES UiLayoutTest.cpp)
