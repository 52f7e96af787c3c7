# What the home scene asks of the store, and the VIP pass offer.
list(APPEND FOLDER_SOURCES StoreManagerHome.cpp SlotMachinePopup.cpp)
