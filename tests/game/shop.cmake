# The shop popup in the running client: its tabs, tiles, tracking and purchases.
list(APPEND FOLDER_SOURCES ShopClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
