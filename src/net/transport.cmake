list(APPEND FOLDER_SOURCES ServerMessageHandler.cpp)
list(APPEND FOLDER_LIBS quobbly_core quobbly_engine)
