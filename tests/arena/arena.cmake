list(APPEND FOLDER_SOURCES ArenaManagerTest.cpp)
list(APPEND FOLDER_LIBS quobbly_arena)
list(APPEND FOLDER_SOURCES ArenaManagerRepliesTest.cpp)
list(APPEND FOLDER_SOURCES ArenaViewsTest.cpp)
