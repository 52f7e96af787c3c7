list(APPEND FOLDER_SOURCES CardManager.cpp PlayerManager.cpp ComboManager.cpp ItemManager.cpp DeckManager.cpp)
list(APPEND FOLDER_LIBS quobbly_core quobbly_engine)
