# What the home scene asks of the guild managers, and the guild popups.
list(APPEND FOLDER_SOURCES GuildManagerHome.cpp)
list(APPEND FOLDER_LIBS quobbly_services quobbly_tutorial quobbly_campaign)
