# Experiment variables and the user-id overlay.
list(APPEND FOLDER_SOURCES ExperimentsTest.cpp)
list(APPEND FOLDER_LIBS quobbly_session)
