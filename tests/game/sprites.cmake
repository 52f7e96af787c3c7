list(APPEND FOLDER_SOURCES SpriteClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
