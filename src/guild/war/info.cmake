# The rumble info popup with its forum link.
list(APPEND FOLDER_SOURCES GuildWarInfoPopup.cpp)
list(APPEND FOLDER_LIBS quobbly_ui quobbly_core quobbly_engine)
