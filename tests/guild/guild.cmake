# The guild managers' replies, requests and rules.
list(APPEND FOLDER_SOURCES GuildManagerRepliesTest.cpp GuildWarManagerTest.cpp GuildSiegeManagerTest.cpp GuildRequestsTest.cpp)
list(APPEND FOLDER_LIBS quobbly_guild quobbly_platform quobbly_net quobbly_fixture)
