# The slot machine, its prize pool and the prize card in the running client.
list(APPEND FOLDER_SOURCES SlotMachineClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
