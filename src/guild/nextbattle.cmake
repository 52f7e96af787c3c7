# The siege status, read for the battle's next-battle rule among others.
list(APPEND FOLDER_SOURCES GuildSiegeManagerStatus.cpp)
list(APPEND FOLDER_LIBS quobbly_battle)
