# Skeletal animation with tracks and events, and particle effects.
list(APPEND FOLDER_SOURCES SkeletonAnimation.cpp SkeletonJson.cpp ParticleSystem.cpp)
# Sprite masks (foils, timer bars).
list(APPEND FOLDER_SOURCES SpriteMask.cpp)
