# The deck screen: the deck and the collection side by side, saved on leaving.
list(APPEND FOLDER_SOURCES EditDeckScene.cpp)
list(APPEND FOLDER_LIBS quobbly_cardviews quobbly_ui quobbly_state quobbly_responses)
