# The running client's battle animations: effects of the fixture battle and combat speed.
list(APPEND FOLDER_SOURCES BattleAnimationTest.cpp)
