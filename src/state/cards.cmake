# The card catalogue, the card inventory with its checksum, the decks and the card requests.
list(APPEND FOLDER_SOURCES CardManager.cpp CardManagerSkills.cpp DeckManager.cpp
 DeckManagerRequests.cpp InventoryChecksum.cpp)
list(APPEND FOLDER_LIBS quobbly_responses quobbly_records quobbly_net quobbly_core quobbly_engine)
