# The publisher SDK's bridge component.
list(APPEND FOLDER_SOURCES QorvGameObject.cpp)
list(APPEND FOLDER_LIBS quobbly_services quobbly_ui quobbly_state quobbly_platform)
