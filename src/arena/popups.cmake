# The versus, win-streak and opponent popups, and their templates.
list(APPEND FOLDER_SOURCES VSPopup.cpp PvPOpponentPopup.cpp OpponentIslandSwap.cpp ArenaPopupTemplates.cpp)
list(APPEND FOLDER_LIBS quobbly_cardviews quobbly_battle quobbly_ui quobbly_assets quobbly_state)
