# The saving half of the splash screens.
list(APPEND FOLDER_SOURCES SplashScreenSaving.cpp)
