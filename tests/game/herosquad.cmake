list(APPEND FOLDER_SOURCES HeroSquadScreenClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
