# What the client prints of the hero squad and training after start-up.
target_sources(quobbly_app PRIVATE HeroesReport.cpp)
