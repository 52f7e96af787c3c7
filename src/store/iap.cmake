# Real-money purchases: their verification, the unclaimed queue and the prices.
list(APPEND FOLDER_SOURCES IapManagerVerify.cpp)
list(APPEND FOLDER_LIBS quobbly_platform quobbly_ui quobbly_state)
