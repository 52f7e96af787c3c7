# Challenge starts and the intro dialog marker in the running client.
list(APPEND FOLDER_SOURCES ChallengeStartsClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
