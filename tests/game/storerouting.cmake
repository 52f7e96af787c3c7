# Where a purchase's answer and the shop's navigation record go in the running client.
list(APPEND FOLDER_SOURCES StoreRoutingClientTest.cpp)
