# The event news popup's pictures and prices (default fixture).
list(APPEND FOLDER_SOURCES EventNewsArtClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
