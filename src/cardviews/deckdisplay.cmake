# The battle board's draw piles.
list(APPEND FOLDER_SOURCES DeckDisplay.cpp)
list(APPEND FOLDER_LIBS quobbly_assets quobbly_state quobbly_records quobbly_core quobbly_engine)
