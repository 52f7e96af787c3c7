# Mission auto-battles: the current mission, the battle count energy pays for, the batch request.
list(APPEND FOLDER_SOURCES MissionManagerAutoBattle.cpp ChallengeManagerAutoBattle.cpp)
