# The mega quest track after a real start-up: the claim, its rewards, a refused claim and a tier purchase.
list(APPEND FOLDER_SOURCES MegaQuestClientTest.cpp)
