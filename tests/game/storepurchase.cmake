# Store purchases in the running client.
list(APPEND FOLDER_SOURCES StorePurchaseClientTest.cpp)
