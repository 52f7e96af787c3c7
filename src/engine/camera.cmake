# Cameras with layer masks, the UI camera that gates taps, camera anchors and the UI canvas.
list(APPEND FOLDER_SOURCES Layers.cpp Camera.cpp CameraAnchor.cpp)
