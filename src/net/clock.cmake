# The game clock; it reads "time" from the reply tree and the transport reads it.
list(APPEND FOLDER_SOURCES TimeManager.cpp)
list(APPEND FOLDER_LIBS quobbly_core quobbly_engine)
