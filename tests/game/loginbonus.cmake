# The login bonus in the running client: its start-up popups and the calendar's purchase.
list(APPEND FOLDER_SOURCES LoginBonusClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_app quobbly_fixture)
