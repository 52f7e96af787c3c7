list(APPEND FOLDER_SOURCES TrainingViewsTest.cpp)
list(APPEND FOLDER_LIBS quobbly_heroes)
