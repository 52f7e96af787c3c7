# The intro scene after a real start-up with the new player's replies: its steps, taps, the end.
list(APPEND FOLDER_SOURCES IntroClientTest.cpp)
