# The general dialogs: question, call to action, notices, the age question and the rate prompt.
list(APPEND FOLDER_SOURCES DialogParts.cpp ConfirmPopup.cpp CallToActionPopup.cpp OutOfItemPopup.cpp
 COPPACompliancePopup.cpp RateUs5StarPopup.cpp)
list(APPEND FOLDER_LIBS quobbly_assets quobbly_state quobbly_platform quobbly_engine)
