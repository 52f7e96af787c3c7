list(APPEND FOLDER_SOURCES HeroTrainingManager.cpp)
list(APPEND FOLDER_LIBS quobbly_core quobbly_engine)
