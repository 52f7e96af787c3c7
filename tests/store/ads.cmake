# The ad manager over the local ad services, the house ad, the consent check and screen.
list(APPEND FOLDER_SOURCES AdManagerTest.cpp AdConsentTest.cpp)
