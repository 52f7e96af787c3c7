list(APPEND FOLDER_SOURCES OfferPromptTest.cpp PurchasePromptTest.cpp)
