# The crash reports' custom keys with the service's limits.
list(APPEND FOLDER_SOURCES CrashReportKeys.cpp)
list(APPEND FOLDER_LIBS quobbly_engine)
