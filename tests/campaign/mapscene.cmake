# The campaign map screen: track and campaign, node taps, the show queue, campaign changes, a refused start.
list(APPEND FOLDER_SOURCES MapSceneTest.cpp MapSceneQueueTest.cpp)
list(APPEND FOLDER_LIBS quobbly_campaign quobbly_fixture)
