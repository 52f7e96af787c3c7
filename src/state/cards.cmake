# The card catalogue, the card inventory with its checksum, and the decks.
list(APPEND FOLDER_SOURCES CardManager.cpp DeckManager.cpp InventoryChecksum.cpp)
list(APPEND FOLDER_LIBS quobbly_records quobbly_net quobbly_core quobbly_engine)
