# The cheapest coin price of the store, asked by the battle's follow-up suggestion.
list(APPEND FOLDER_SOURCES StoreManagerCosts.cpp)
list(APPEND FOLDER_LIBS quobbly_battle)
