# The platform achievements a finished battle reports.
list(APPEND FOLDER_SOURCES BattleProgressTest.cpp)
