# The resume popup and its reward presentation.
list(APPEND FOLDER_LIBS quobbly_rewards)
