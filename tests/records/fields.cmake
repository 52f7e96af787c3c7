list(APPEND FOLDER_SOURCES FieldFilterTest.cpp)
list(APPEND FOLDER_LIBS quobbly_records)
