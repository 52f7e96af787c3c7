# The reply header, the request echo and the base of the typed responses.
list(APPEND FOLDER_SOURCES ServiceBasicData.cpp GameServiceResponse.cpp)
list(APPEND FOLDER_LIBS quobbly_core quobbly_engine)
