list(APPEND FOLDER_SOURCES GameManager.cpp AbstractManagers.cpp Managers.cpp)
list(APPEND FOLDER_LIBS quobbly_engine)
