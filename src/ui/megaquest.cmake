# The mega quest's milestone view and its points bar, shown under reward carousels.
list(APPEND FOLDER_SOURCES MegaQuestMilestone.cpp)
list(APPEND FOLDER_LIBS quobbly_records quobbly_engine)
