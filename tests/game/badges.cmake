# What the notification badges ask of the managers.
list(APPEND FOLDER_SOURCES BadgeSourcesTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
