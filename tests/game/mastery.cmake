list(APPEND FOLDER_SOURCES MasteryClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
