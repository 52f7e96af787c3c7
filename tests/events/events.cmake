list(APPEND FOLDER_SOURCES LTEManagerTest.cpp)
list(APPEND FOLDER_LIBS quobbly_events quobbly_battle)
# The queries, the rumble merge, the seen markers and bad input; going to an event.
list(APPEND FOLDER_SOURCES LTEManagerQueriesTest.cpp LTEManagerGoToTest.cpp)
list(APPEND FOLDER_LIBS quobbly_campaign quobbly_guild quobbly_ui)
# The event views: reward cells, tier rows, rank and points, challenge bars and rows, the strip.
list(APPEND FOLDER_SOURCES EventViewsTest.cpp)
list(APPEND FOLDER_LIBS quobbly_rewards quobbly_store quobbly_cardviews)
# What is claimable, the cycling pair, milestones by type, the ready announcement.
list(APPEND FOLDER_SOURCES LTEManagerClaimsTest.cpp)
list(APPEND FOLDER_LIBS quobbly_tutorial quobbly_state)
# The claim and announcement popups on the popup manager: the end-reward routine, the pages.
list(APPEND FOLDER_SOURCES EventClaimPopupsTest.cpp)
list(APPEND FOLDER_LIBS quobbly_assets)
# The minigame: the offer kept across restarts and its reports, the offer and result popups, and
# the three-card shuffle screen.
list(APPEND FOLDER_SOURCES MinigameManagerTest.cpp ThreeCardMonteTest.cpp)
list(APPEND FOLDER_LIBS quobbly_fixture)
