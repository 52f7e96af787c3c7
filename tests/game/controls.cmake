# The battle's buttons in the fixture battle.
list(APPEND FOLDER_SOURCES BattleControlsTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
