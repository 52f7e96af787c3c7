list(APPEND FOLDER_SOURCES ServiceBasicDataTest.cpp)
list(APPEND FOLDER_LIBS quobbly_net)
