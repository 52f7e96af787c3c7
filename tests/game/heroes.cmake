list(APPEND FOLDER_SOURCES HeroTrainingClientTest.cpp LeaderUnlockClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
