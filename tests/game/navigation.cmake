list(APPEND FOLDER_SOURCES NavigationClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
