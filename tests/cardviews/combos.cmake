list(APPEND FOLDER_SOURCES ComboViewsTest.cpp)
list(APPEND FOLDER_SOURCES BattlePopupsTest.cpp)
