# The ad crate popup, offered by the battle's results through their slot.
list(APPEND FOLDER_SOURCES AdCratePopup.cpp AdManagerCrates.cpp AdCrateButton.cpp)
list(APPEND FOLDER_LIBS quobbly_battle)
