# The upgrade popup's layout and its upgrade and fusion sequences.
list(APPEND FOLDER_SOURCES UpgradeCardPopupSequence.cpp UpgradeCardPopupMotion.cpp UpgradeCardPopupTemplate.cpp UpgradeNeighbours.cpp)
list(APPEND FOLDER_LIBS quobbly_assets quobbly_ui quobbly_state quobbly_records quobbly_core quobbly_engine)
