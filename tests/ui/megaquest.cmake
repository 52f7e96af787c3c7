# The mega quest milestone view and its points bar.
list(APPEND FOLDER_SOURCES MegaQuestMilestoneTest.cpp)
list(APPEND FOLDER_LIBS quobbly_ui)
