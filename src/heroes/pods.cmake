# Research pods, the research popups and the research screen that hosts them.
list(APPEND FOLDER_SOURCES ResearchSlot.cpp ResearchProgressPopup.cpp ResearchPopup.cpp ResearchCompletePopup.cpp
     ResearchTemplates.cpp)
list(APPEND FOLDER_LIBS quobbly_cardviews quobbly_store quobbly_ui quobbly_state quobbly_assets)
