# The small card views: fragments, health progression, texture scrolling, status-effect entries.
list(APPEND FOLDER_SOURCES CardFragment.cpp TextureScroller.cpp HealthProgressionView.cpp)
list(APPEND FOLDER_LIBS quobbly_assets quobbly_state quobbly_records quobbly_core quobbly_engine)
