# The guild chat: the popup with its line and member rows, and the chat button.
list(APPEND FOLDER_SOURCES ChatPopup.cpp ChatPopupTemplate.cpp GuildChatButton.cpp)
list(APPEND FOLDER_LIBS quobbly_platform quobbly_state quobbly_ui)
