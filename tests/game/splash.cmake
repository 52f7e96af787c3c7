# The splash screens saved by one run and shown by the next.
list(APPEND FOLDER_SOURCES SplashSaveTest.cpp SplashBootTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
