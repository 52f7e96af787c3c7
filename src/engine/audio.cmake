# Audio players, one-shots and clip loads without a device.
list(APPEND FOLDER_SOURCES Audio.cpp)
