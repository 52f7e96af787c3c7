# Offers in the running client: the home start prompts, the featured box, every tile format, the VIP bar.
list(APPEND FOLDER_SOURCES OfferPromptsClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
