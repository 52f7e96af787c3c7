list(APPEND FOLDER_SOURCES ClockNoticeClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
