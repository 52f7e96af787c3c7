# The board drop, the turn arrows, the battle buttons and the tutorial's card popups.
list(APPEND FOLDER_SOURCES BoardViewDrop.cpp BoardViewButtons.cpp BoardViewTutorial.cpp)
