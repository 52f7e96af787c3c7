# The store's price widget.
list(APPEND FOLDER_SOURCES ShopCostDisplay.cpp)
list(APPEND FOLDER_LIBS quobbly_assets quobbly_state quobbly_records quobbly_core quobbly_engine)
