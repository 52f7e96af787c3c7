list(APPEND FOLDER_SOURCES ScreenUtilTest.cpp ScreenUtilMediaTest.cpp)
list(APPEND FOLDER_LIBS quobbly_core quobbly_fixture)
