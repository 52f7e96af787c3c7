list(APPEND FOLDER_SOURCES OutOfRangeRecordsTest.cpp)
list(APPEND FOLDER_LIBS quobbly_records quobbly_testsupport)
