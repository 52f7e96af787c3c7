# The mega quest outside the quests popup: the home buttons, the reminders and the token-boost badge.
list(APPEND FOLDER_SOURCES MegaQuestAnnouncements.cpp MegaQuestChaseRewardsView.cpp MegaquestAnnouncementPopup.cpp
 MegaQuestHomeButtons.cpp)
