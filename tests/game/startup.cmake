list(APPEND FOLDER_SOURCES StartupInitReplyTest.cpp StartupEndToEndTest.cpp StartupKillTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
