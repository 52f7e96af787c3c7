list(APPEND FOLDER_SOURCES DeviceClock.cpp DeviceStatus.cpp)
