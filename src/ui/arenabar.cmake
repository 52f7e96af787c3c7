# The arena level bar, shown wherever an arena standing is.
list(APPEND FOLDER_SOURCES PvPXPProgressBar.cpp)
list(APPEND FOLDER_LIBS quobbly_assets quobbly_records quobbly_core quobbly_engine)
