list(APPEND FOLDER_SOURCES WidgetsTest.cpp)
