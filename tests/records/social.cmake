list(APPEND FOLDER_SOURCES StoreItemRecordTest.cpp ArenaRecordsTest.cpp GuildRecordsTest.cpp EventRecordsTest.cpp)
list(APPEND FOLDER_LIBS quobbly_records)
