# The battle's victory and defeat popups in the running client.
list(APPEND FOLDER_SOURCES ResultPopupsClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
