# The slot machine's jackpot marker and its popup's display, layouts and refusals.
list(APPEND FOLDER_SOURCES SlotMachineTest.cpp)
list(APPEND FOLDER_LIBS quobbly_rewards)
