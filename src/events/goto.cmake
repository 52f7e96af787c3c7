# Going to an event, its rankings, the unseen challenges, the rumble merged into the events, and
# the checks of the events as listed.
list(APPEND FOLDER_SOURCES LTEManagerGoTo.cpp LTEManagerChecks.cpp)
list(APPEND FOLDER_LIBS quobbly_campaign quobbly_guild quobbly_responses)
