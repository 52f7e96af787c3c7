# The battle's results flow in the run of `--battle`.
list(APPEND FOLDER_SOURCES BattleResultsRunTest.cpp)
