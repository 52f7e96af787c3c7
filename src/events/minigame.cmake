# The minigame: the offer and result popups, the three-card shuffle screen and its cards.
list(APPEND FOLDER_SOURCES MinigamePopup.cpp MinigameResultPopup.cpp ThreeCardMonteCard.cpp
 ThreeCardMonteController.cpp)
