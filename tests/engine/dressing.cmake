# The pieces a card face is dressed with.
list(APPEND FOLDER_SOURCES CardDressingTest.cpp)
list(APPEND FOLDER_LIBS quobbly_engine)
