# What the home scene asks of the guild managers, and the guild popups.
list(APPEND FOLDER_SOURCES GuildManagerHome.cpp)
