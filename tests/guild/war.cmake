# The rumble screen's views.
list(APPEND FOLDER_SOURCES GuildWarViewsTest.cpp)
list(APPEND FOLDER_LIBS quobbly_guildwar)
