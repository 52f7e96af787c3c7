# The platform services' hooks and popups.
list(APPEND FOLDER_SOURCES PlatformServices.cpp)
