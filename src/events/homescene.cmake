# What the home scene asks of the events manager, and the event popups.
list(APPEND FOLDER_SOURCES LTEManagerHome.cpp EventPopups.cpp)
list(APPEND FOLDER_LIBS quobbly_ui)
