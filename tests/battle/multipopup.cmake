# The multi auto-battle popups: texts and slider, batches, the variants' runs, failures.
list(APPEND FOLDER_SOURCES MultiAutoBattlePopupTest.cpp)
list(APPEND FOLDER_LIBS quobbly_battle quobbly_arena quobbly_events quobbly_guild)
