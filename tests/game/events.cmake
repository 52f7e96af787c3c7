# The events in the running client: the start-up's events, rankings, going to an event, the badge.
list(APPEND FOLDER_SOURCES EventsClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
# The event views over the start-up's events, and their popups.
list(APPEND FOLDER_SOURCES EventViewsClientTest.cpp)
# The event details popup: its kinds, fights, level, rankings and rewards.
list(APPEND FOLDER_SOURCES EventInfoPopupClientTest.cpp)
