list(APPEND FOLDER_SOURCES MailboxManager.cpp LoginBonusManager.cpp)
list(APPEND FOLDER_LIBS quobbly_ui quobbly_state quobbly_records quobbly_core quobbly_engine)
