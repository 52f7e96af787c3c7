# The in-game bug reporter over the local bug-report service.
list(APPEND FOLDER_SOURCES BugReportingTest.cpp)
list(APPEND FOLDER_LIBS quobbly_services)
