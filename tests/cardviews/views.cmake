list(APPEND FOLDER_SOURCES SmallCardViewsTest.cpp)
