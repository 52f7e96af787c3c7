/*
 * Holds the single list from which the manager functions are generated, and the class that carries
 * them. Each entry passes a property name, a type and a stage attribute to the macro given as X,
 * so one expansion can declare functions and another define storage. The generated functions are
 * static and need no registry object, while the overrides act on the registry component itself. A
 * new manager needs a forward declaration and one entry, placed where its turn among the others
 * belongs.
 */
#pragma once
// The registry of this game: one static accessor per manager. Managers live in the folders of
// their subsystems; include a manager's own header to call it (Managers::Card()->...).
//
// QUOBBLY_MANAGERS lists the properties in declaration order with their stage attribute; that
// order fixes both the start-up stages and the order in which managers receive replies.
// GameTime, declared on AbstractManagers, comes after them.
#include "core/AbstractManagers.h"
#include "core/ManagerAttribute.h"

// Forward declarations are enough because the accessors and setters handle only pointers to these
// types. Including the managers' headers here instead would make each user of the registry depend
// on all of them.
class AppManager;
class ScreenManager;
class PopupManager;
class AnalyticsManager;
class AuthenticationManager;
class PerformanceManager;
class DataCacheManager;
class EpicGamesScript;
class SteamScript;
class InitializationManager;
class CardManager;
class PlayerManager;
class ComboManager;
namespace Ostrolux {
// Declared inside its namespace because the list names it as Ostrolux::AssetBundleManager; a
// global class of that name would be a different type.
class AssetBundleManager;
}
class SplashScreenManager;
class AdManager;
class ItemManager;
class AchievementManager;
class ArenaManager;
class AudioManager;
class CombatManager;
class DeckManager;
class LTEManager;
class GuildManager;
class ChatManager;
class IapManager;
class MissionManager;
class NotificationManager;
class SpriteManager;
class StoreManager;
class TutorialManager;
class ChallengeManager;
class GuildWarManager;
class GuildSiegeManager;
class HeroTrainingManager;
class MailboxManager;
class LoginBonusManager;
class SlotMachineManager;
class MinigameManager;

// X(Property, Type, attribute)
#define QUOBBLY_MANAGERS(X)                                       \
    X(App, AppManager, ManagerAttribute(0))                       \
    X(Screen, ScreenManager, ManagerAttribute(0))                 \
    X(Popup, PopupManager, ManagerAttribute(0))                   \
    X(Analytics, AnalyticsManager, ManagerAttribute(0))           \
    X(Authentication, AuthenticationManager, ManagerAttribute(1)) \
    X(Performance, PerformanceManager, ManagerAttribute(1))       \
    X(DataCache, DataCacheManager, ManagerAttribute(2))           \
    X(EpicGames, EpicGamesScript, ManagerAttribute(3))            \
    X(Steam, SteamScript, ManagerAttribute(3))                    \
    X(Initialization, InitializationManager, ManagerAttribute(4)) \
    X(Card, CardManager, ManagerAttribute(5))                     \
    X(Player, PlayerManager, ManagerAttribute(6))                 \
    X(Combo, ComboManager, ManagerAttribute(7))                   \
    X(Assets, Ostrolux::AssetBundleManager, ManagerAttribute(8))  \
    X(SplashScreen, SplashScreenManager, ManagerAttribute())      \
    X(Ads, AdManager, ManagerAttribute())                         \
    X(Items, ItemManager, ManagerAttribute())                     \
    X(Achievement, AchievementManager, ManagerAttribute())        \
    X(Arena, ArenaManager, ManagerAttribute())                    \
    X(Audio, AudioManager, ManagerAttribute())                    \
    X(Combat, CombatManager, ManagerAttribute())                  \
    X(Deck, DeckManager, ManagerAttribute())                      \
    X(Events, LTEManager, ManagerAttribute())                     \
    X(Guild, GuildManager, ManagerAttribute())                    \
    X(Chat, ChatManager, ManagerAttribute())                      \
    X(IAP, IapManager, ManagerAttribute())                        \
    X(Mission, MissionManager, ManagerAttribute())                \
    X(Notification, NotificationManager, ManagerAttribute())      \
    X(Sprite, SpriteManager, ManagerAttribute())                  \
    X(Store, StoreManager, ManagerAttribute())                    \
    X(Tutorial, TutorialManager, ManagerAttribute())              \
    X(Challenge, ChallengeManager, ManagerAttribute())            \
    X(GuildWar, GuildWarManager, ManagerAttribute())              \
    X(GuildSiege, GuildSiegeManager, ManagerAttribute())          \
    X(HeroTraining, HeroTrainingManager, ManagerAttribute())      \
    X(Mailbox, MailboxManager, ManagerAttribute())                \
    X(LoginBonus, LoginBonusManager, ManagerAttribute())          \
    X(SlotMachine, SlotMachineManager, ManagerAttribute())        \
    X(Minigame, MinigameManager, ManagerAttribute())

// The entry X(Card, CardManager, ManagerAttribute(5)) yields a static Card() returning
// CardManager* and a static SetCard() taking the manager and its owner's watch. The property forms
// the function names, not the type: Events() returns an LTEManager*.
class Managers : public VyxCore::AbstractManagers {
  public:
    // The manager of the registry that set it last; null once that registry is destroyed.
#define QUOBBLY_MANAGER_ACCESSOR(Property, Type, Attribute) static Type* Property();
    // An accessor also returns null before its setter has run, so code that may run early has to
    // test the result. The helper macros are undefined after use, which lets the source file
    // define the same names with function bodies.
    QUOBBLY_MANAGERS(QUOBBLY_MANAGER_ACCESSOR)
#undef QUOBBLY_MANAGER_ACCESSOR

    // Setters for the registry's table only.
#define QUOBBLY_MANAGER_SETTER(Property, Type, Attribute) \
    static void Set##Property(Type* manager, engine::LifetimeWatch owner);
    QUOBBLY_MANAGERS(QUOBBLY_MANAGER_SETTER)
#undef QUOBBLY_MANAGER_SETTER

    void OnEnable() override;

    // The iPhone and Android versions hand on to the base class; the Webplayer version does
    // nothing.
    void BeginLogin_iPhone() override;
    void BeginLogin_Android() override;
    void BeginLogin_Webplayer() override;
    // Calls the function given to LoginReport::Set on each query, so the answer follows its
    // present state, and gives false while none is set. The value is passed on unchanged: true
    // from the report is true here.
    bool IsWaitingForLogins() const override;
};
