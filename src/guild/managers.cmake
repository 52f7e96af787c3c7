list(APPEND FOLDER_SOURCES GuildManager.cpp GuildManagerRequests.cpp ChatManager.cpp GuildWarManager.cpp GuildSiegeManager.cpp)
list(APPEND FOLDER_LIBS quobbly_ui quobbly_records quobbly_net quobbly_core quobbly_engine)
