list(APPEND FOLDER_SOURCES PushCrashClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
