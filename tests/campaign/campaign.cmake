list(APPEND FOLDER_SOURCES CampaignManagersTest.cpp)
list(APPEND FOLDER_LIBS quobbly_campaign)
# The mission manager's replies, news, lookups and current campaigns.
list(APPEND FOLDER_SOURCES MissionNewsTest.cpp)
# The quest manager's ordering, mega quests, markers, time left and dialogs.
list(APPEND FOLDER_SOURCES QuestRulesTest.cpp QuestToastTest.cpp)
# A mission node's mastery, lock, paths and tweens.
list(APPEND FOLDER_SOURCES MapNodeViewTest.cpp)
# A campaign island's nodes, terrain, locked look and unlock, and the map background.
list(APPEND FOLDER_SOURCES MapCampaignViewTest.cpp)
# Chapter stars, tiles, the chapter grid and a track's latest chapter.
list(APPEND FOLDER_SOURCES ChapterViewsTest.cpp)
# The campaign title frame, the adventure shop shortcut and the adventure islands' entries.
list(APPEND FOLDER_SOURCES TitleFrameAndShortcutTest.cpp)
# The mission popup: costs, reward tracks, the energy and deck checks, the waiting launch.
list(APPEND FOLDER_SOURCES BossSelectPopupTest.cpp)
# The fixture's campaigns as islands, from the fixture's bundles and start-up world.
list(APPEND FOLDER_SOURCES FixtureIslandsTest.cpp)
list(APPEND FOLDER_LIBS quobbly_fixture)
# The campaign pager: window, crossfade, scrolls, swipes, news and the unlock sequence.
list(APPEND FOLDER_SOURCES MapScrollerTest.cpp)
