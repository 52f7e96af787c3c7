# The siege screen, its views, popups and panels.
list(APPEND FOLDER_SOURCES GuildSiegeViewsTest.cpp GuildSiegePopupsTest.cpp GuildSiegeScreenTest.cpp)
