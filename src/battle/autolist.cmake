# The auto-battle list popup: the VIP gate, the rows of every source, the refresh of ended events
# and the run over every row.
list(APPEND FOLDER_SOURCES AutoBattleListStore.cpp AutoBattleListPopup.cpp AutoBattleListPopupTemplate.cpp)
