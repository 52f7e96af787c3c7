list(APPEND FOLDER_SOURCES HeroTrainingManagerTest.cpp)
list(APPEND FOLDER_LIBS quobbly_heroes)
