# The opener of the match rankings popup that the rumble and siege screens share.
list(APPEND FOLDER_SOURCES GuildMatchRankings.cpp)
list(APPEND FOLDER_LIBS quobbly_core)
