list(APPEND FOLDER_SOURCES CrashReportKeysTest.cpp)
list(APPEND FOLDER_LIBS quobbly_core)
