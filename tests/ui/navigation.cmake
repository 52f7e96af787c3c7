list(APPEND FOLDER_SOURCES ScreenNavigationTest.cpp ScreenLinksTest.cpp)
list(APPEND FOLDER_LIBS quobbly_ui)
