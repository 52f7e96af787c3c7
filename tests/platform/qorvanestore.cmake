# The web-portal store adapter against the local portal page.
list(APPEND FOLDER_SOURCES QorvaneStoreTest.cpp)
list(APPEND FOLDER_LIBS quobbly_platform)
