list(APPEND FOLDER_SOURCES OfferPromptTest.cpp PurchasePromptTest.cpp)
list(APPEND FOLDER_SOURCES SaleItemPopupTest.cpp)
