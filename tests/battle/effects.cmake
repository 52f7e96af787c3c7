# The effects-quality utility and the combat debug switches.
list(APPEND FOLDER_SOURCES EffectsManagerTest.cpp)
list(APPEND FOLDER_LIBS quobbly_battle)
