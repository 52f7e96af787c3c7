list(APPEND FOLDER_SOURCES NumberFormatTest.cpp StringFormatTest.cpp LocalizationTest.cpp)
list(APPEND FOLDER_LIBS quobbly_core)
