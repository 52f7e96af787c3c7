# Animators with timed states, the toolkit's colour adapter, the engine's UI image and text, and
# world texts drawn by a mesh renderer.
list(APPEND FOLDER_SOURCES Animator.cpp ColorAdapter.cpp UiImage.cpp TextMesh.cpp)
