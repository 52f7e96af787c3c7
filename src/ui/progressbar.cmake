# The game's own progress bar.
list(APPEND FOLDER_SOURCES UIProgressBar.cpp)
list(APPEND FOLDER_LIBS quobbly_core quobbly_engine)
