# The player's record, settings, preferences, feature locks and forced-logout marker.
list(APPEND FOLDER_SOURCES PlayerManager.cpp PlayerManagerSettings.cpp 
 LogoutMarker.cpp)
list(APPEND FOLDER_LIBS quobbly_responses quobbly_records quobbly_net quobbly_core quobbly_engine)
