list(APPEND FOLDER_SOURCES Tween.cpp TweenFlow.cpp TweenTo.cpp)
