# The battle board's views: leader portraits, the card pool, the backdrop and the small badges.
list(APPEND FOLDER_SOURCES LeaderPortrait.cpp CardObjectPool.cpp BoardBackdrop.cpp BoardBadges.cpp
 BoardViewSetup.cpp BoardViewCards.cpp BoardViewBuild.cpp BoardViewHand.cpp BoardViewCombos.cpp
 BoardViewDeal.cpp)
# Card actions, leader moments and the end-of-battle sweep.
list(APPEND FOLDER_SOURCES BoardViewActions.cpp)
# The card play presentation.
list(APPEND FOLDER_SOURCES BoardViewPlay.cpp)
list(APPEND FOLDER_LIBS quobbly_portraits quobbly_cardviews quobbly_ui quobbly_assets quobbly_state quobbly_records quobbly_core
 quobbly_engine)
