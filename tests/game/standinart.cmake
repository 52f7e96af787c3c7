# The stand-in art of the running client's pictures: the battle board's backdrop, piles and turn
# arrows around the cards, and the reward popup's crate clear of its tiles.
list(APPEND FOLDER_SOURCES StandInArtTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
