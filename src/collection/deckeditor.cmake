# The deck screen and the deck editor: the deck and the collection side by side, saved on leaving;
# the deck selection and renaming popups.
list(APPEND FOLDER_SOURCES EditDeckScene.cpp DeckEditorPopup.cpp DeckSelectPopup.cpp)
list(APPEND FOLDER_LIBS quobbly_cardviews quobbly_battle quobbly_ui quobbly_state quobbly_responses)
