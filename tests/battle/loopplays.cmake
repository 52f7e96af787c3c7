# The phase loop and the plays: the cards each side holds, a play waiting for its reply.
list(APPEND FOLDER_SOURCES BoardLoopPlaysTest.cpp)
list(APPEND FOLDER_LIBS quobbly_battle)
