# The store answers the reward popup: can the player pay, buying again.
list(APPEND FOLDER_SOURCES StoreManagerPurchases.cpp)
list(APPEND FOLDER_LIBS quobbly_rewards quobbly_state)
