# The popup base, the system dialogs and the clock-jump notice shown through them.
list(APPEND FOLDER_SOURCES Popup.cpp MessagePopup.cpp NewUpdatePopup.cpp RestartQorvPopup.cpp ConfirmSyncPopup.cpp
 ClockNotice.cpp)
list(APPEND FOLDER_LIBS quobbly_responses quobbly_records quobbly_net quobbly_core quobbly_platform quobbly_engine)
