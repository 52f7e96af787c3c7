list(APPEND FOLDER_SOURCES FieldFilterTest.cpp PlainListReadTest.cpp)
list(APPEND FOLDER_LIBS quobbly_records)
