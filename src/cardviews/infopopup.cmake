# The card details popup and its upgrade popup.
list(APPEND FOLDER_SOURCES CardInfoPopup.cpp UpgradeCardPopup.cpp)
list(APPEND FOLDER_LIBS quobbly_ui quobbly_core quobbly_engine)
