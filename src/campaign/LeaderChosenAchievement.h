#pragma once
// The platform achievement for choosing a starting leader, reported through the quest manager's
// progress report, so it reaches the platform only while its user is signed in.
class AchievementManager;

class LeaderChosenAchievement {
  public:
    static constexpr const char* ACHIEVEMENT_LEADER_CHOSEN = "achievement_leader_chosen";

    // Reports 100 per cent; nothing without a quest manager.
    static void recordLeaderChosen(AchievementManager* achievements);
};
