list(APPEND FOLDER_SOURCES ResearchClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
