# The guild chat: its connection, unread counts and the chat popup, over the in-process service.
list(APPEND FOLDER_SOURCES ChatManagerTest.cpp ChatPopupTest.cpp)
list(APPEND FOLDER_LIBS quobbly_guild quobbly_platform quobbly_state quobbly_ui quobbly_assets)
