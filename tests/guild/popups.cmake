# The guild rows, forms and popups.
list(APPEND FOLDER_SOURCES GuildRowsTest.cpp GuildPopupsTest.cpp GuildEventEntriesTest.cpp GuildHomeButtonsTest.cpp)
list(APPEND FOLDER_LIBS quobbly_guild quobbly_state quobbly_ui)
