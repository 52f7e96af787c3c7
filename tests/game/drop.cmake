# The fixture battle's board drop, turn prompts and battle buttons.
list(APPEND FOLDER_SOURCES BoardDropClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
