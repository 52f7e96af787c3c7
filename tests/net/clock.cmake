list(APPEND FOLDER_SOURCES TimeManagerTest.cpp)
list(APPEND FOLDER_LIBS quobbly_net)
