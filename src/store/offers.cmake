# Offer prompts at the home screen's start, the offer style skinner.
list(APPEND FOLDER_SOURCES StoreManagerOffers.cpp OfferStyleSkinner.cpp PurchasePrompt.cpp)
list(APPEND FOLDER_LIBS quobbly_tutorial quobbly_assets quobbly_ui quobbly_state)
