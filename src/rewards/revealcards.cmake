# The announcement that hands its cards to the reward popup.
list(APPEND FOLDER_SOURCES RevealCardsPopup.cpp)
