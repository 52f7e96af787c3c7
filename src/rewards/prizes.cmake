# The slot machine's prize pool and the single prize card.
list(APPEND FOLDER_SOURCES PrizePoolPopup.cpp)
list(APPEND FOLDER_LIBS quobbly_cardviews quobbly_ui quobbly_records quobbly_core quobbly_engine)
