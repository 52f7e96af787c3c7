// The max-fusion preview and the card cycler in the running client: the flight from and back to
// the source card, and the card details opened by a tap.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "ClientFixture.h"
#include "cardviews/CardCycler.h"
#include "cardviews/CardInfoPopup.h"
#include "cardviews/CardView.h"
#include "cardviews/MaxFusionPreviewPopup.h"
#include "core/Managers.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "records/ServiceCardStatsData.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace {

// Runs the fusion preview and the card cycler on real frames and compares widget state before,
// during and after their animations. Each test calls Boot first, then builds its own source card
// or cycler row; the fixture holds no state of its own. The preview is driven in two ways: one
// test plays its pop-in and pop-out by hand to look at moments inside them, another goes through
// Show and Hide. In both tap tests a click on a card widget leads to a details popup whose source
// is that widget.
class CardPreviewsClient : public ClientFixture {
  protected:
    void Boot() {
        StartProcess();
        ASSERT_TRUE(BootToFirstScreen());
        // Taps reach the screen once its transition is over.
        ASSERT_TRUE(RunUntil([] { return !Managers::Screen()->IsLoading(); }));
    }
    // Waits in engine time rather than wall-clock time. Whole frames are run, so it can end
    // slightly past the requested moment.
    void Advance(double seconds) {
        const double until = engine::Time::time() + seconds;
        RunUntil([until] { return engine::Time::time() >= until; });
    }
    static std::shared_ptr<ServiceCardData> Record(int cardID, int level, int foilID) {
        auto record = std::make_shared<ServiceCardData>(cardID, level, 0, foilID);
        // The stats are attached by hand from the catalogue entry for this card and level; the
        // preview test reads MaxLevel() through them.
        record->SetStats(
            std::make_shared<ServiceCardStatsData>(ServiceCardStatsData::FromCatalog(cardID, level)));
        return record;
    }
    // Compares x and y only, so a difference in depth is ignored: {3, 2, 0} and {3.005, 2, 5}
    // count as near.
    static bool Near(engine::Vector3 a, engine::Vector3 b) {
        return std::fabs(a.x - b.x) < 0.01f && std::fabs(a.y - b.y) < 0.01f;
    }
};

TEST_F(CardPreviewsClient, MaxFusionPreview_FliesFromItsSourceAndBackAndKeepsTheFoil) {
    Boot();
    CardView* source = CardView::instantiateCard(Record(103, 1, 3), CardView::CardStatus::ui, 0);
    ASSERT_NE(source, nullptr);
    // An off-centre place and half size differ from the preview's resting pose, local origin at
    // scale 1, so the checks can tell the two ends of the flight apart.
    source->transform().SetPosition({3, 2, 0});
    source->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    MaxFusionPreviewPopup* popup = Managers::Popup()->Load<MaxFusionPreviewPopup>();
    ASSERT_NE(popup, nullptr) << "the client registers the preview's template";
    auto record = Record(103, 1, 3);
    popup->Init(record, source);
    ASSERT_NE(popup->Card(), nullptr);
    ASSERT_NE(popup->MaxCard(), nullptr);
    EXPECT_EQ(popup->MaxCard()->Level(), record->Stats().MaxLevel());
    EXPECT_EQ(popup->MaxCard()->CardData()->FoilID, 3) << "a foiled card previews foiled";
    // FoilID and IsFoil are separate: the foil number 3 carries over to the max card while the
    // flag stays false.
    EXPECT_FALSE(popup->MaxCard()->CardData()->IsFoil);
    EXPECT_FALSE(popup->UIContainer->activeSelf());

    // Building the animation already sets its starting pose: before Play, the source is hidden and
    // the preview card stands in its place.
    const auto popIn = popup->PopInAnimation();
    EXPECT_FALSE(source->gameObject().activeSelf());
    EXPECT_TRUE(popup->Card()->gameObject().activeSelf());
    EXPECT_TRUE(Near(popup->Card()->transform().position(), source->transform().position()));
    // The world scale is compared, so the scale of the card's parents is taken into account.
    EXPECT_NEAR(popup->Card()->transform().lossyScale().x, 0.5f, 0.01f);
    EXPECT_DOUBLE_EQ(popIn->duration(), 0.6);
    popIn->Play();
    Advance(0.1);
    EXPECT_FALSE(popup->MaxCard()->gameObject().activeSelf()) << "its chain starts at 0.15 s";
    // With the earlier 0.1 s this makes at least 0.7 s since Play, past the 0.6 s duration, so the
    // resting pose can be checked.
    Advance(0.6);
    EXPECT_TRUE(popup->MaxCard()->gameObject().activeSelf());
    EXPECT_TRUE(popup->UIContainer->activeSelf());
    EXPECT_TRUE(Near(popup->Card()->transform().localPosition(), {}));
    EXPECT_FLOAT_EQ(popup->Card()->transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(popup->MaxCard()->transform().localScale().x, 1);

    popup->PopOutAnimation()->Play();
    Advance(0.4);
    EXPECT_TRUE(source->gameObject().activeSelf());
    EXPECT_FALSE(popup->Card()->gameObject().activeSelf());
    EXPECT_FALSE(popup->MaxCard()->gameObject().activeSelf());
    EXPECT_FALSE(popup->UIContainer->activeSelf());
    // The card is inactive by now, but its transform still shows where the flight back ended.
    EXPECT_TRUE(Near(popup->Card()->transform().position(), source->transform().position()));
    EXPECT_NEAR(popup->Card()->transform().lossyScale().x, 0.5f, 0.01f);
}

TEST_F(CardPreviewsClient, MaxFusionPreview_TapOpensTheDetailsWhichHideTheCardsWhileOpen) {
    Boot();
    CardView* source = CardView::instantiateCard(Record(102, 2, 0), CardView::CardStatus::ui, 0);
    MaxFusionPreviewPopup* popup = Managers::Popup()->Load<MaxFusionPreviewPopup>();
    ASSERT_NE(popup, nullptr);
    popup->Init(Record(102, 2, 0), source);
    popup->Show();
    ASSERT_TRUE(RunUntil([&] { return popup->State == Popup::TState::Visible; }));
    CardInfoPopup* info = popup->CardInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->ShowUpgrade);
    // The details stay alive after hiding, which lets the test read their State once they are
    // closed.
    EXPECT_TRUE(info->DontDestroyOnHide);

    ASSERT_TRUE(popup->MaxCard()->UIItem()->Click());
    ASSERT_TRUE(RunUntil([&] { return info->State == Popup::TState::Visible; }));
    EXPECT_EQ(info->SourceCard(), popup->MaxCard());
    EXPECT_EQ(info->CardData(), popup->MaxCard()->CardData());
    EXPECT_FALSE(popup->Card()->gameObject().activeSelf());
    EXPECT_FALSE(popup->UIContainer->activeSelf());
    info->Hide();
    ASSERT_TRUE(RunUntil([&] { return info->State == Popup::TState::Hidden; }));
    EXPECT_TRUE(popup->Card()->gameObject().activeSelf());
    EXPECT_TRUE(popup->MaxCard()->gameObject().activeSelf());

    // The details go with the preview.
    const engine::Handle<CardInfoPopup> details(info);
    // DontDestroyOnHide covers only the details' own hiding; once the preview is hidden, the
    // handle must turn false.
    popup->Hide();
    ASSERT_TRUE(RunUntil([&] { return !details; }));
    EXPECT_TRUE(source->gameObject().activeSelf());
}

TEST_F(CardPreviewsClient, CardCycler_TapOpensTheDetailsOfTheShownCardAtLevelOne) {
    Boot();
    engine::GameObject& row = engine::GameObject::Create("Drops");
    CardCycler& cycler = row.AddComponent<CardCycler>();
    // The test fills the cycler's widget list itself, one widget for each of the two drops, before
    // Init hands it the drops.
    for (int k = 0; k < 2; ++k)
        cycler._cardViews.emplace_back(CardView::instantiateCard(&row)->GetComponent<CardView>());
    std::vector<ServiceStoreItemCardData> drops(2);
    // The 5 here must not reach the details, which show Level 1; the 103, the foil number 2 and
    // the foil flag must. The second drop differs in card and foil, so a mix-up of the two would
    // show.
    drops[0].Identity = CardId(103, 5, 2, true);
    drops[1].Identity = CardId(101, 1, 0, false);
    cycler.Init(drops);
    Engine().Step();
    ASSERT_TRUE(cycler._cardViews[0]->UIItem()->Click());
    CardInfoPopup* info = cycler.InfoPopup();
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(RunUntil([&] { return info->State == Popup::TState::Visible; }));
    EXPECT_EQ(info->CardData()->CardID, 103);
    EXPECT_EQ(info->CardData()->Level, 1);
    EXPECT_EQ(info->CardData()->FoilID, 2);
    EXPECT_TRUE(info->CardData()->IsFoil);
    EXPECT_EQ(info->SourceCard(), cycler._cardViews[0].get());
}

}  // namespace
