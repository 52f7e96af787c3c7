list(APPEND FOLDER_SOURCES AdManager.cpp IapManager.cpp StoreManager.cpp SlotMachineManager.cpp StoreNavigation.cpp)
list(APPEND FOLDER_LIBS quobbly_ui quobbly_responses quobbly_records quobbly_net quobbly_core quobbly_engine)
