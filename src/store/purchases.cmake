# Purchases of catalogue items: the processing popup, the reward popup of what they granted, the
# shop tutorial's events and the ad and real-money paths.
list(APPEND FOLDER_SOURCES StoreManagerBuy.cpp)
list(APPEND FOLDER_LIBS quobbly_tutorial quobbly_rewards quobbly_ui quobbly_state quobbly_platform)
list(APPEND FOLDER_LIBS nlohmann_json::nlohmann_json)
