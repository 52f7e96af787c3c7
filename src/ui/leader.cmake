# The leader unlock celebration and the deck manager's way to the popups.
list(APPEND FOLDER_SOURCES LeaderUnlockPopup.cpp DeckPopups.cpp)
list(APPEND FOLDER_LIBS quobbly_state quobbly_records quobbly_core quobbly_engine)
