list(APPEND FOLDER_SOURCES AudioManagerTest.cpp)
list(APPEND FOLDER_LIBS quobbly_assets)
