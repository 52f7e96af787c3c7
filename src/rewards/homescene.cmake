# The login-bonus calendar of the home screen.
list(APPEND FOLDER_SOURCES DailyRewardsPopup.cpp)
