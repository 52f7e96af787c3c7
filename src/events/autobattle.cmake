# The events answer the auto-battle rows: the running top-league season.
list(APPEND FOLDER_SOURCES LTEManagerSeason.cpp)
