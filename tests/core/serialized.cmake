list(APPEND FOLDER_SOURCES SerializedCallTest.cpp)
list(APPEND FOLDER_LIBS quobbly_core)
