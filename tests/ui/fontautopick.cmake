list(APPEND FOLDER_SOURCES FontAutopickTest.cpp)
