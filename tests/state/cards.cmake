list(APPEND FOLDER_SOURCES CardManagerTest.cpp InventoryTest.cpp DeckManagerTest.cpp)
list(APPEND FOLDER_LIBS quobbly_state)
