list(APPEND FOLDER_SOURCES CardDefinitionsTest.cpp OwnedCardsTest.cpp BattleTurnsTest.cpp CombosTest.cpp)
list(APPEND FOLDER_LIBS quobbly_records)
