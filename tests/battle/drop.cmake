# The board drop, the turn arrows, the battle buttons and the tutorial's card popups.
list(APPEND FOLDER_SOURCES BoardDropTest.cpp)
list(APPEND FOLDER_LIBS quobbly_battle)
