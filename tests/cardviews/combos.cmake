list(APPEND FOLDER_SOURCES ComboViewsTest.cpp)
