# The shop's black market and adventure tabs, the gem refill and the full-screen shop.
list(APPEND FOLDER_SOURCES StoreTabsClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture quobbly_clientrun)
