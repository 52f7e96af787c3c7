list(APPEND FOLDER_SOURCES PressFeedbackTest.cpp)
list(APPEND FOLDER_LIBS quobbly_engine)
