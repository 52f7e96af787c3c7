# The combat animator: combat time, attacks, skill effects, hits, blocks, status changes and deaths.
list(APPEND FOLDER_SOURCES CombatAnimatorTest.cpp CombatEffectsTest.cpp)
