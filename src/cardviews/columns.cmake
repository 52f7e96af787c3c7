# The recycling card grid: two-card columns in a scroll area with a whole-list scrollbar.
list(APPEND FOLDER_SOURCES CardsColumn.cpp RecycleCardScroller.cpp)
list(APPEND FOLDER_LIBS quobbly_assets quobbly_state quobbly_records quobbly_core quobbly_engine)
