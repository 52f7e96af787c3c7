# The event points display of event rows.
list(APPEND FOLDER_SOURCES EventPointsDisplay.cpp)
list(APPEND FOLDER_LIBS quobbly_assets quobbly_records quobbly_core quobbly_engine)
