# The guild managers in the running client and the guild lines it prints.
list(APPEND FOLDER_SOURCES GuildClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_app quobbly_fixture)
