# The home views in the running client.
list(APPEND FOLDER_SOURCES HomeViewsClientTest.cpp HomeManagersClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
