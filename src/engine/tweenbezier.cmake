list(APPEND FOLDER_SOURCES TweenBezier.cpp)
