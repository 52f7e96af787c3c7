list(APPEND FOLDER_SOURCES DialogsTest.cpp)
