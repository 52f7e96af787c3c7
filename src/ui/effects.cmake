# The cloud transition of screen changes, the fader over mixed elements, the full-screen overlay
# effects and the camera shake.
list(APPEND FOLDER_SOURCES ScreenTransition.cpp Fader.cpp ScreenEffects.cpp CameraShake.cpp)
