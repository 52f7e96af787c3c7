# The notification badges and the slow-network indicator.
list(APPEND FOLDER_SOURCES BadgeNeighbours.cpp BadgeClock.cpp NewChallengeNotification.cpp NewDailyGiftNotification.cpp
     NewInventoryNotification.cpp NewFoilsNotification.cpp NewFragmentsNotification.cpp NewGuildWarNotification.cpp NewGuildSiegeNotification.cpp
     NewGuildEventNotification.cpp NewLimitedAdventureNotification.cpp NetworkStatusView.cpp)
list(APPEND FOLDER_LIBS quobbly_state quobbly_records quobbly_net quobbly_core quobbly_engine)
