list(APPEND FOLDER_SOURCES StoreItemRecordTest.cpp)
list(APPEND FOLDER_LIBS quobbly_records)
