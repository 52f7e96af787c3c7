# The animated face of a card pack.
list(APPEND FOLDER_SOURCES CardPackScreen.cpp)
list(APPEND FOLDER_LIBS quobbly_engine)
