# The watch-ads and loot booster popups and their level views.
list(APPEND FOLDER_SOURCES AdBoostPopupsTest.cpp)
