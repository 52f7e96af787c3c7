list(APPEND FOLDER_SOURCES HeroTrainingClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
