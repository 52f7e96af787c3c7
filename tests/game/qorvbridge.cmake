# The publisher SDK's bridge in the running client.
list(APPEND FOLDER_SOURCES QorvBridgeClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
