/*
 * Keeps a locked or unlocked state, refreshed whenever the button is enabled, and picks the face
 * for it and for the current press. While auto-battle is off for the player it listens for player
 * data updates, which run the same refresh. Once it is on, a stored preference decides between
 * unlocking at once and running the timed unlock. A tap then runs the owner's action or explains
 * the lock.
 */
#include "battle/AutoBattleButton.h"

#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/StringFormat.h"
#include "engine/ComponentTypes.h"
#include "engine/PlayerPrefs.h"
#include "engine/UiButton.h"
#include "state/PlayerManager.h"
#include "ui/PopupManager.h"

using Quobbly::Utils::LocalizationUtil;

void AutoBattleButton::Awake() {
    const auto take = [this](engine::Handle<engine::GameObject>& part, const char* name) {
        if (!part) part = gameObject().Find(name);
    };
    take(UpLocked, "UpLocked");
    take(UpUnlocked, "UpUnlocked");
    take(DownLocked, "DownLocked");
    take(DownUnlocked, "DownUnlocked");
    take(LockContainer, "LockContainer");
    // Comes after LockContainer has been taken, since the animator is looked up on that object.
    if (!FeatureLockAnimator)
        if (engine::GameObject* lock = LockContainer.get())
            FeatureLockAnimator = lock->GetComponent<engine::Animator>();
}

void AutoBattleButton::Start() {
    if (auto* button = gameObject().GetComponent<engine::Button>()) {
        button->onClick.AddListener(*this, [this](engine::Vector2) { OnClick(); });
        button->onPress.AddListener(*this, [this](engine::Vector2) { ShowFaces(true); });
        button->onRelease.AddListener(*this, [this](engine::Vector2) { ShowFaces(false); });
    }
}

void AutoBattleButton::OnEnable() {
    RefreshUnlockStatus();
}

void AutoBattleButton::OnDisable() {
    StopListening();
}

void AutoBattleButton::RefreshUnlockStatus() {
    const PlayerManager* player = Managers::Player();
    // With auto-battle on but the preference not yet stored, the button stays locked while the
    // unlock sequence runs.
    state_ = ButtonState::LOCKED;
    if (player && player->AutoBattleEnabled()) {
        StopListening();
        // A refresh during the sequence's first wait still finds the preference unset; the
        // IsRunning check then keeps it from starting a second sequence.
        if (engine::PlayerPrefs::GetInt(PreferenceKey(), 0) > 0)
            state_ = ButtonState::UNLOCKED;
        else if (!unlocking_.IsRunning())
            unlocking_ = StartCoroutine(UnlockSequence());
    } else if (!listenerAdded_) {
        // This method runs again on each update; the flag keeps it to one registration.
        Messenger::AddListener("PLAYER_DATA_UPDATED", this, &AutoBattleButton::RefreshUnlockStatus);
        listenerAdded_ = true;
    }
    ShowFaces(pressed_);
}

void AutoBattleButton::StopListening() {
    if (!listenerAdded_) return;
    Messenger::RemoveListener("PLAYER_DATA_UPDATED", this, &AutoBattleButton::RefreshUnlockStatus);
    listenerAdded_ = false;
}

engine::Routine AutoBattleButton::UnlockSequence() {
    co_yield engine::WaitForSeconds(1.0);
    // Stored before the animation plays, so a refresh during the second wait unlocks at once
    // instead of starting over.
    if (PlayerManager* player = Managers::Player()) player->SaveIntPlayerPref(PreferenceKey(), 1);
    if (FeatureLockAnimator) FeatureLockAnimator->Play("Unlock");
    co_yield engine::WaitForSeconds(1.0);
    state_ = ButtonState::UNLOCKED;
    ShowFaces(pressed_);
}

void AutoBattleButton::ShowFaces(bool pressed) {
    // Remembered so that a state change during a press redraws the right face.
    pressed_ = pressed;
    const bool locked = state_ == ButtonState::LOCKED;
    if (UpLocked) UpLocked->SetActive(locked && !pressed);
    if (DownLocked) DownLocked->SetActive(locked && pressed);
    if (UpUnlocked) UpUnlocked->SetActive(!locked && !pressed);
    if (DownUnlocked) DownUnlocked->SetActive(!locked && pressed);
    if (LockContainer) LockContainer->SetActive(locked);
}

void AutoBattleButton::OnClick() {
    if (state_ == ButtonState::UNLOCKED) {
        if (onClickAction) onClickAction();
        return;
    }
    const PlayerManager* player = Managers::Player();
    PopupManager* popups = Managers::Popup();
    if (!popups) return;
    std::string text = LocalizationUtil::LocalizeMessage(PlayerManager::kFeatureLockedMessage,
                                                         PlayerManager::kFeatureLockedMessageKey);
    StringFormat::ReplaceAll(text, "{x}",
                             std::to_string(player ? player->GetFeatureUnlockLevel(kFeature) : 0));
    StringFormat::ReplaceAll(text, "{y}", LocalizationUtil::LocalizeUI("Auto Battle"));
    popups->Message(text);
}

void AutoBattleButton::RegisterComponentType() {
    engine::ComponentTypes::Register<AutoBattleButton>(kTypeName);
}
