# The minigame offer the map shows among its post-battle popups.
list(APPEND FOLDER_SOURCES)
