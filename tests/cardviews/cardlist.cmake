list(APPEND FOLDER_SOURCES CardListPopupTest.cpp)
