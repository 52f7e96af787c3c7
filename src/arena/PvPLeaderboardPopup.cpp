#include "arena/PvPLeaderboardPopup.h"

#include <string>

#include "arena/ArenaManager.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "engine/SpriteKinds.h"
#include "engine/UiButton.h"
#include "engine/UiSpriteView.h"
#include "records/PvpRankData.h"
#include "responses/BattleResponses.h"
#include "rewards/RewardPopup.h"
#include "ui/LoadingPopup.h"
#include "ui/PopupManager.h"
#include "ui/home/TemplateParts.h"

using Quobbly::Utils::LocalizationUtil;

PvPLeaderboardPopup& PvPLeaderboardPopup::Init(bool refresh) {
    Popup::Init();
    const ArenaManager* arena = refresh ? Managers::Arena() : nullptr;
    if (_rankText && arena && arena->PlayerPvPData()) {
        const PlayerPvpData& data = *arena->PlayerPvPData();
        _rankText->SetText(LocalizationUtil::LocalizeUI("Level") + " " + std::to_string(data.Level) + "  #" +
                           std::to_string(data.Rank));
    }
    return *this;
}

void PvPLeaderboardPopup::ShowTab(int tab) {
    if (tab < 0 || tab >= kTabs) return;
    if (_tabs[tab] && !_tabs[tab]->activeSelf()) return;
    selected_ = tab;
    for (int i = 0; i < kTabs; ++i)
        if (_panels[i]) _panels[i]->SetActive(i == tab);
    // The promotion covers the whole popup: no tabs and no close button while it runs.
    const bool promotion = tab == static_cast<int>(PvpLeaderboardTab::SFCSeasonsRankUp);
    if (_tabGroup) _tabGroup->SetActive(!promotion);
    if (_closeButton) _closeButton->SetActive(true);
    if (_claimRewardButton) {
        const ArenaManager* arena = Managers::Arena();
        _claimRewardButton->SetActive(promotion && arena && arena->HasClaimableSFCSeasonRewards());
    }
}

void PvPLeaderboardPopup::ClaimRewards() {
    ArenaManager* arena = Managers::Arena();
    PopupManager* popups = Managers::Popup();
    if (!arena || !arena->PlayerPvPData() || !popups) return;
    engine::Handle<Popup> loading(
        popups->Loading(LocalizationUtil::LocalizeMessage("Claiming Rewards"), {}, {}, true, false));
    engine::Handle<PvPLeaderboardPopup> self(this);
    const bool sent = arena->ClaimSFCSeasonRewards(
        arena->PlayerPvPData()->MaxSFCRank(), [self, loading](ClaimSFCSeasonRewardResponse& reply) {
            if (loading) loading->Hide();
            if (!reply.Rewards) return;
            PopupManager* shown = Managers::Popup();
            RewardPopup* popup = shown ? shown->Load<RewardPopup>() : nullptr;
            if (!popup) return;
            const std::string title =
                reply.UnclaimedRewards ? LocalizationUtil::LocalizeUI("Previous ranks' rewards claimed!",
                                                                      "SFC Claim Previous Rank Rewards")
                                       : std::string();
            popup->Init(reply.Rewards, nullptr, true, "", title, true, true);
            popup->setOnHide([self](Popup&) {
                if (self) self->ShowTab(static_cast<int>(PvpLeaderboardTab::Milestones));
            });
            popup->Show();
        });
    if (!sent && loading) loading->Hide();
}

void PvPLeaderboardPopup::RegisterTemplate() {
    using engine::GameObject;
    using templateparts::Child;
    using templateparts::Tappable;
    using templateparts::Text;
    templateparts::RegisterOnce(kTemplate, [](GameObject& root) {
        auto& popup = root.AddComponent<PvPLeaderboardPopup>();
        root.AddComponent<engine::SpriteView>("dialog_blue").SetSize({12.0f, 7.4f});
        popup._rankText = &Text(root, "RankText", {}, {0, 2.9f, 0});
        const char* names[kTabs] = {"Milestones", "Rankings", "Rank Up"};
        const char* panels[kTabs] = {"MilestonesPanel", "RankingsPanel", "RankUpPanel"};
        GameObject& group = Child("Tabs", root, {0, 2.1f, 0});
        popup._tabGroup = &group;
        for (int i = 0; i < kTabs; ++i) {
            GameObject& tab = Child(("Tab" + std::to_string(i)).c_str(), group, {-3.6f + 3.6f * i, 0, 0});
            tab.AddComponent<engine::SpriteView>("btn_blue").SetSize({3.2f, 0.8f});
            Text(tab, "Label", LocalizationUtil::LocalizeUI(names[i]));
            Tappable(tab, {3.2f, 0.8f}).onClick.AddListener(popup, [&popup, i](engine::Vector2) { popup.ShowTab(i); });
            popup._tabs[i] = &tab;
            GameObject& panel = Child(panels[i], root, {0, -0.6f, 0});
            Text(panel, "Title", LocalizationUtil::LocalizeUI(names[i]));
            panel.SetActive(false);
            popup._panels[i] = &panel;
        }
        GameObject& claim = Child("ClaimRewardButton", *popup._panels[2], {0, -2.2f, -0.1f});
        claim.AddComponent<engine::SpriteView>("btn_green").SetSize({3.2f, 0.8f});
        Text(claim, "Label", LocalizationUtil::LocalizeUI("Claim"));
        Tappable(claim, {3.2f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.ClaimRewards(); });
        popup._claimRewardButton = &claim;
        GameObject& close = Child("CloseButton", root, {5.4f, 3.2f, 0});
        close.AddComponent<engine::SpriteView>("btn_blue").SetSize({0.8f, 0.8f});
        Text(close, "Label", "X");
        Tappable(close, {0.8f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Hide(); });
        popup._closeButton = &close;
    });
}
