# The shop's black market: its body, offer tiles and the purchase confirmation.
list(APPEND FOLDER_SOURCES BlackMarketTab.cpp BlackMarketItemView.cpp BlackMarketConfirmationPopup.cpp BlackMarketTemplates.cpp)
