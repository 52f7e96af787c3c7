# The notification badges and the slow-network indicator.
list(APPEND FOLDER_SOURCES BadgesTest.cpp)
list(APPEND FOLDER_LIBS quobbly_ui)
