# The screen and its projection, box colliders and rays, renderers with materials and sorting
# layers, and textures decoded from PNG and JPEG.
list(APPEND FOLDER_SOURCES Screen.cpp Physics.cpp SortingLayer.cpp Material.cpp Renderer.cpp
  Texture.cpp ImageDecode.cpp TextureRequest.cpp)
list(APPEND FOLDER_LIBS PNG::PNG JPEG::JPEG)
