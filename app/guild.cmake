# What the client prints of the player's guild, rumble and siege after start-up.
target_sources(quobbly_app PRIVATE GuildReport.cpp)
