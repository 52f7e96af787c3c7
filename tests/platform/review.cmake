list(APPEND FOLDER_SOURCES InAppReviewTest.cpp)
list(APPEND FOLDER_LIBS quobbly_platform)
