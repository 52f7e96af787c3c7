# What the results read of the battle's feature: the next battle, the coins-cap message, the ad crate.
list(APPEND FOLDER_SOURCES BattleResultsNextTest.cpp)
