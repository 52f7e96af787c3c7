list(APPEND FOLDER_SOURCES ShopCostDisplayTest.cpp)
list(APPEND FOLDER_LIBS quobbly_ui)
