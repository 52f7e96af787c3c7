# What the client prints of the running events after start-up.
target_sources(quobbly_app PRIVATE EventsReport.cpp)
