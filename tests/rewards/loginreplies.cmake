# The login's further daily rewards across the replies before they show, and later home starts.
list(APPEND FOLDER_SOURCES LoginBonusRepliesTest.cpp)
list(APPEND FOLDER_LIBS quobbly_rewards quobbly_state)
