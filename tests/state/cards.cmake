list(APPEND FOLDER_SOURCES CardManagerTest.cpp InventoryTest.cpp DeckManagerTest.cpp DeckRequestsTest.cpp CardRequestsTest.cpp
  LeaderUnlockTest.cpp CardCatalogueOpsTest.cpp)
list(APPEND FOLDER_LIBS quobbly_portraits quobbly_ui quobbly_state quobbly_fixture)
