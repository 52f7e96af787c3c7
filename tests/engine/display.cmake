list(APPEND FOLDER_SOURCES TextLayoutTest.cpp DisplayTest.cpp DisplayArtTest.cpp SpritePagesTest.cpp)
list(APPEND FOLDER_LIBS quobbly_engine PNG::PNG)
