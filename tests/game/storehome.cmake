# The store's home views in the running client: VIP button, rank popup, crates and main-menu offers.
list(APPEND FOLDER_SOURCES StoreHomeClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
