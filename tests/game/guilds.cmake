# The guild managers in the running client and the guild lines it prints.
list(APPEND FOLDER_SOURCES GuildClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_app quobbly_fixture)
# The guild chat, the guild button's badge and the guild popups' show operations in the running client.
list(APPEND FOLDER_SOURCES GuildChatClientTest.cpp)
# The guild button's countdowns, the guild event island and the chat button in the running client.
list(APPEND FOLDER_SOURCES GuildHomeButtonsClientTest.cpp)
