list(APPEND FOLDER_SOURCES ScreenPicturesClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
