list(APPEND FOLDER_SOURCES ScreenUtilTest.cpp ScreenUtilMediaTest.cpp InputHelpersTest.cpp CarouselKeyboardTest.cpp)
list(APPEND FOLDER_LIBS quobbly_core quobbly_fixture)
