# The mailbox in the running client: manager, popup, button and the four mail requests.
list(APPEND FOLDER_SOURCES MailboxClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
