# The rumble screen.
list(APPEND FOLDER_LIBS quobbly_guildwar)
