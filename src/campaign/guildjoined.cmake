# The guild-joined achievement, reported by the join-guild popup.
list(APPEND FOLDER_SOURCES AchievementManagerGuild.cpp)
