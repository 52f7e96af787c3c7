# The publisher SDK's bridge component against the local SDK.
list(APPEND FOLDER_SOURCES QorvGameObjectTest.cpp)
list(APPEND FOLDER_LIBS quobbly_session)
