# The campaign map's mission node view.
list(APPEND FOLDER_SOURCES MapNodeView.cpp)
list(APPEND FOLDER_LIBS quobbly_state quobbly_records quobbly_core quobbly_engine)
