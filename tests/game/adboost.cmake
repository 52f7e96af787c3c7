# The side menu's ad boost popups and the home crate button in the running client.
list(APPEND FOLDER_SOURCES AdBoostClientTest.cpp)
