# Rewarded videos, offerwalls and consent: the platform's ad services, the player manager's
# "recordAdBoost", the items popup's slot, the house ad popup and the consent screen.
list(APPEND FOLDER_SOURCES AdManagerVideo.cpp AdManagerOfferwall.cpp UserConsentMessagingManager.cpp
     BackfillAdPopup.cpp AdConsentPopup.cpp)
list(APPEND FOLDER_LIBS quobbly_platform quobbly_rewards quobbly_state quobbly_assets nlohmann_json::nlohmann_json)
