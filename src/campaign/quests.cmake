# Quest markers, dialogs, scene rules and the quest toast.
list(APPEND FOLDER_SOURCES AchievementManagerMarkers.cpp AchievementManagerDialogs.cpp AchievementManagerScenes.cpp
            QuestToastNotification.cpp)
