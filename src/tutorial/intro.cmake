# The intro scene a new player sees once before the home screen.
list(APPEND FOLDER_SOURCES IntroScene.cpp)
list(APPEND FOLDER_LIBS quobbly_ui quobbly_assets quobbly_state quobbly_records)
