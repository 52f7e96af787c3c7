# The leader strip, the leader select popup, the event requirement and fragment source popups and
# the rumble result and info popups in the running client.
list(APPEND FOLDER_SOURCES LeaderSelectClientTest.cpp LeaderPopupsClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
