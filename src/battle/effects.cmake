# The effects-quality utility and the combat debug switches; nothing in the battle uses them.
list(APPEND FOLDER_SOURCES EffectsManager.cpp CheatUtil.cpp)
