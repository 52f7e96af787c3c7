# The bug-report service and its local stand-in.
list(APPEND FOLDER_SOURCES LocalBugReportService.cpp)
list(APPEND FOLDER_LIBS quobbly_engine)
