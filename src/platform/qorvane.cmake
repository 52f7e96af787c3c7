list(APPEND FOLDER_SOURCES QorvaneAPI.cpp)
list(APPEND FOLDER_LIBS quobbly_engine)
