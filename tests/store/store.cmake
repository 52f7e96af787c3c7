list(APPEND FOLDER_SOURCES StoreManagerTest.cpp)
list(APPEND FOLDER_LIBS quobbly_store)
