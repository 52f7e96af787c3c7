# The ad crates of the battle's results and of the items popup, their videos watched or closed early.
list(APPEND FOLDER_SOURCES AdCrateClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
