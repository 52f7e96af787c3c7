# The mega quest's milestone panel, its points meter and the tier offer with its confirmation.
list(APPEND FOLDER_SOURCES MegaQuestMilestoneTest.cpp)
