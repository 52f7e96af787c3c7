list(APPEND FOLDER_SOURCES InAppReview.cpp RecordingInAppReview.cpp)
list(APPEND FOLDER_LIBS quobbly_engine)
