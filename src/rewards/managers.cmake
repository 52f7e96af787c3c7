list(APPEND FOLDER_SOURCES MailboxManager.cpp LoginBonusManager.cpp)
list(APPEND FOLDER_LIBS quobbly_core quobbly_engine)
