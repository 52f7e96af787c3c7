# The deck editor, the deck selection and renaming popups in the running client.
list(APPEND FOLDER_SOURCES DeckEditorClientTest.cpp DeckSelectClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
