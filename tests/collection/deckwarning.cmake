# The incomplete-deck warning: complete decks pass, short ones show their shortfall.
list(APPEND FOLDER_SOURCES IncompleteDeckPopupTest.cpp)
list(APPEND FOLDER_LIBS quobbly_collection)
