# The hero squad screen's row, flows and layout, and its squad bonuses popup.
list(APPEND FOLDER_SOURCES HeroSquadRow.cpp HeroSquadScreenFlows.cpp HeroSquadScreenTemplate.cpp HeroSquadInfoPopup.cpp
     HeroSquadIntroPopup.cpp)
list(APPEND FOLDER_LIBS quobbly_events quobbly_campaign quobbly_tutorial quobbly_responses)
# The leader sale popup and the leader stat rows it shares with the leader select popup.
list(APPEND FOLDER_SOURCES LeaderSalePopup.cpp LeaderStatRows.cpp)
list(APPEND FOLDER_LIBS quobbly_store quobbly_cardviews)
