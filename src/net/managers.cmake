list(APPEND FOLDER_SOURCES DataCacheManager.cpp)
list(APPEND FOLDER_LIBS quobbly_core quobbly_engine)
