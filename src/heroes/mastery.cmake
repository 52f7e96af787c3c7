# The combo mastery pod and popups.
list(APPEND FOLDER_SOURCES LibraryFilter.cpp MasteryDisplay.cpp MasteryPopups.cpp MasteryPopup.cpp MasteryProgressPopup.cpp
     MasterySlot.cpp MasteryTemplates.cpp)
