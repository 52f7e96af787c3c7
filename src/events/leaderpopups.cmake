# The event requirement popup and where a mythic card's fragments are found.
list(APPEND FOLDER_SOURCES EventRequirementPopup.cpp FragmentCallToActionPopup.cpp)
list(APPEND FOLDER_LIBS quobbly_store quobbly_portraits quobbly_cardviews quobbly_ui quobbly_state quobbly_assets)
