# The card catalogue, the card inventory with its checksum, the decks and the card requests.
list(APPEND FOLDER_SOURCES CardManager.cpp CardManagerSkills.cpp CardNeighbours.cpp DeckManager.cpp
  DeckManagerRequests.cpp InventoryChecksum.cpp IDeckPopups.cpp)
list(APPEND FOLDER_LIBS quobbly_responses quobbly_records quobbly_net quobbly_core quobbly_engine)
