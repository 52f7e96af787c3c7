# The deck select row, the deck editor button and the salvage counter.
list(APPEND FOLDER_SOURCES DeckEntry.cpp SwapDeckButton.cpp SalvagePointsBar.cpp)
list(APPEND FOLDER_LIBS quobbly_ui quobbly_state quobbly_records quobbly_core quobbly_engine)
