# The in-game bug reporter and its form.
list(APPEND FOLDER_SOURCES BugReportingController.cpp BugReportingPopup.cpp)
list(APPEND FOLDER_LIBS quobbly_ui quobbly_state quobbly_core quobbly_platform quobbly_engine)
