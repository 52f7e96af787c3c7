# The guild popups and the guild events list in the running client.
list(APPEND FOLDER_SOURCES GuildPopupsClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_app quobbly_fixture)
