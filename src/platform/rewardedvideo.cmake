# The ad services: rewarded-video mediation, offerwall and advertising consent, with their
# recording stand-ins.
list(APPEND FOLDER_SOURCES RewardedVideo.cpp RecordingRewardedVideo.cpp Offerwall.cpp RecordingOfferwall.cpp
     AdConsent.cpp RecordingAdConsent.cpp)
list(APPEND FOLDER_LIBS quobbly_engine)
