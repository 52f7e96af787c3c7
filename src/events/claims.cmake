# Event reward claims, milestones, announcements and full-screen promotions: their popups, their
# templates and the manager's start-up routines.
list(APPEND FOLDER_SOURCES EventClaimPopups.cpp AnnouncementPopup.cpp FullScreenPopups.cpp EventClaimTemplates.cpp
 LTEManagerAnnouncements.cpp)
list(APPEND FOLDER_LIBS quobbly_campaign quobbly_store quobbly_services quobbly_tutorial quobbly_rewards quobbly_assets)
