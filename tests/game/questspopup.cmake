# The quests popup after a real start-up: tabs, rows, badges, parts, the way to a quest and navigation by type.
list(APPEND FOLDER_SOURCES QuestsPopupClientTest.cpp)
# Quest navigation through the fixture's own quests: the screen walk, parts and the tutorial mission.
list(APPEND FOLDER_SOURCES QuestNavigationClientTest.cpp)
