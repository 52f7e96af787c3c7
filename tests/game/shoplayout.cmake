# The shop's list tabs in the running client: tiles inside the panel, the last one reached by a drag.
list(APPEND FOLDER_SOURCES ShopLayoutClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
