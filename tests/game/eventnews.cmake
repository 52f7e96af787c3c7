# The event news popup and the boss challenge screen (events fixture).
list(APPEND FOLDER_SOURCES EventNewsClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
