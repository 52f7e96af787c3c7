# The event views: reward cells' tier rows and rank, the challenge bars and rows, the event cards,
# scoring, effect announcement and affected-cards popups.
list(APPEND FOLDER_SOURCES EventViewMath.cpp EventRankViews.cpp ChallengeBars.cpp EventEntries.cpp
 EventCardsPopup.cpp BGEPopups.cpp EventViewTemplates.cpp LTEManagerBGE.cpp)
list(APPEND FOLDER_LIBS quobbly_store quobbly_cardviews quobbly_rewards quobbly_guild quobbly_assets)
