# The store's offer widgets of the home screen.
list(APPEND FOLDER_SOURCES MainMenuSaleItem.cpp SaleItemView.cpp)
