# The items popup with its tiles, the home menu's inventory button, and the ad manager's slot.
list(APPEND FOLDER_SOURCES ItemsPopup.cpp ItemsPopupTemplate.cpp InventoryButton.cpp)
list(APPEND FOLDER_LIBS quobbly_cardviews quobbly_ui quobbly_state quobbly_responses quobbly_records quobbly_core
 quobbly_engine)
