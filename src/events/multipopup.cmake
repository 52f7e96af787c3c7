# Multi auto-battles: the milestone popups shown at once after a run.
list(APPEND FOLDER_SOURCES LTEManagerMilestones.cpp)
