list(APPEND FOLDER_SOURCES StoreManagerTest.cpp StoreNavigationTest.cpp)
list(APPEND FOLDER_LIBS quobbly_store)
