# The events answer the battle's victory and defeat popups: an active event and its kind.
list(APPEND FOLDER_SOURCES LTEManagerKinds.cpp)
list(APPEND FOLDER_LIBS quobbly_battle)
