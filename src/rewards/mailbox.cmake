# The mailbox: its popup with the list entries and reward cells, and the home menu's button.
list(APPEND FOLDER_SOURCES MailboxPopup.cpp MailboxPopupTemplate.cpp MailboxItemView.cpp MailboxButton.cpp
 EventReward.cpp)
list(APPEND FOLDER_LIBS quobbly_assets quobbly_ui quobbly_state quobbly_records quobbly_core quobbly_engine)
