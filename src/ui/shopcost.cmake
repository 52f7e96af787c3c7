# The store's price widget.
list(APPEND FOLDER_SOURCES ShopCostDisplay.cpp)
list(APPEND FOLDER_LIBS quobbly_core quobbly_engine)
