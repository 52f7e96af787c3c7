list(APPEND FOLDER_SOURCES SpriteAnimator.cpp)
