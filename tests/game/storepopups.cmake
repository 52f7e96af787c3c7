# The store offer popups opened by name in the running client.
list(APPEND FOLDER_SOURCES StorePopupsClientTest.cpp)
