# The mega quest outside the quests popup: home buttons, reminders and the token-boost badge.
list(APPEND FOLDER_SOURCES MegaQuestAnnouncementsClientTest.cpp)
