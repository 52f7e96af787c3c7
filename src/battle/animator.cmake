# The combat animator: combat time, attacks, skill effects, hits, blocks, status changes and deaths.
list(APPEND FOLDER_SOURCES CombatAnimator.cpp CombatAnimatorEffects.cpp CombatAnimatorStatus.cpp)
list(APPEND FOLDER_LIBS quobbly_cardviews quobbly_ui quobbly_assets quobbly_state quobbly_records quobbly_core
 quobbly_engine)
