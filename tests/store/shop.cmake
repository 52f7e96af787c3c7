# The shop popup's parts: the list's sort keys, the body stretch, the tile and the list.
list(APPEND FOLDER_SOURCES ShopTabsTest.cpp)
list(APPEND FOLDER_LIBS quobbly_store)
