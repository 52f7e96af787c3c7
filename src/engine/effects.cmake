# Skeletal animation with tracks and events, and particle effects.
list(APPEND FOLDER_SOURCES SkeletonAnimation.cpp ParticleSystem.cpp)
