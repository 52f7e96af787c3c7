# The store item visuals in the running client: the chance pack's pool list and a bundle's grid.
list(APPEND FOLDER_SOURCES StoreVisualsClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
