# The card details' upgrade section from the deck screen: upgrades, fusions and crafting.
list(APPEND FOLDER_SOURCES UpgradeSectionClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
