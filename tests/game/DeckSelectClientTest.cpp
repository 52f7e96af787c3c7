// The deck selection and renaming popups in the running client over the fixture server: the rows
// and the add button by unlocked and maximum decks, the two modes' size check and what hiding
// sends, a new deck's round trip, and the name checks with the server's refusal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DeckScreenFixture.h"
#include "cardviews/DeckEntry.h"
#include "collection/DeckSelectPopup.h"
#include "core/LocalizationUtil.h"

namespace {

// The tests here reach the popup in two ways. Editable mode goes through ShowEditable, while
// choose-only mode has its own static entry in DeckSelectPopup. RowNames turns the rows into plain
// strings so one comparison covers the whole list.
class DeckSelectClient : public DeckScreenClient {
  protected:
    // Init comes before Show, so the mode is set by the time the popup appears. Null means that
    // loading failed, which callers assert on before they touch the popup.
    DeckSelectPopup* ShowEditable() {
        DeckSelectPopup* popup = Managers::Popup()->Load<DeckSelectPopup>();
        if (!popup) return nullptr;
        popup->Init("", true);
        popup->Show();
        RunUntil([popup] { return popup->State == Popup::TState::Visible; });
        return popup;
    }
    // The names keep the order of Rows(), so comparing against a vector checks order and count as
    // well as names.
    static std::vector<std::string> RowNames(const DeckSelectPopup& popup) {
        std::vector<std::string> names;
        for (DeckEntry* row : popup.Rows()) names.push_back(row->gameObject().name());
        return names;
    }
};

// One boot configuration with its expected result. The name becomes the test's suffix, so it must
// be unique and hold only characters that gtest accepts.
struct RowsCase {
    const char* name;
    int decksEnabled;
    int maxDecks;
    std::vector<std::string> rows;
    bool addButton;
};

class DeckSelectRows : public DeckSelectClient, public testing::WithParamInterface<RowsCase> {
  protected:
    // Each case edits the boot reply, so SetUp must not boot first. gtest runs the constructor
    // before SetUp, which makes this early enough.
    DeckSelectRows() { bootInSetUp_ = false; }
};

TEST_P(DeckSelectRows, OneRowPerUnlockedDeck_AddButtonBelowTheMaximum) {
    const RowsCase& c = GetParam();
    // A fatal assertion inside a helper only returns from that helper. The wrapper stops the test
    // here too, so nothing below runs on a failed boot.
    ASSERT_NO_FATAL_FAILURE(BootWith([&c](nlohmann::ordered_json& init) {
        init["user_data"]["flags"]["decks_enabled"] = c.decksEnabled;
        init["config_data"]["max_decks"] = c.maxDecks;
    }));
    DeckSelectPopup* popup = ShowEditable();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(RowNames(*popup), c.rows);
    EXPECT_EQ(popup->AddDeckButton() != nullptr, c.addButton);
    // The current deck is the one selected.
    for (DeckEntry* row : popup->Rows()) EXPECT_EQ(row->IsSelected(), row->Model()->DeckID == 1);
}

// In these cases the add button follows the rows shown, not the unlocked count. FewerInTheList has
// 3 unlocked of 3 but shows 2 rows, and 2 < 3 keeps the button; AllUnlocked shows 2 of 2 and loses
// it.
INSTANTIATE_TEST_SUITE_P(
    Decks, DeckSelectRows,
    testing::Values(RowsCase{"TwoOfThree", 2, 3, {"DeckEntry 1", "DeckEntry 2"}, true},
                    RowsCase{"OneOfThree", 1, 3, {"DeckEntry 1"}, true},
                    RowsCase{"AllUnlocked", 2, 2, {"DeckEntry 1", "DeckEntry 2"}, false},
                    // More unlocked than the list holds: the list's decks only.
                    RowsCase{"FewerInTheList", 3, 3, {"DeckEntry 1", "DeckEntry 2"}, true}),
    [](const testing::TestParamInfo<RowsCase>& info) { return info.param.name; });

TEST_F(DeckSelectClient, ChooseOnlyRefusesAShortDeck_EditableTakesIt_HideSendsOnlyOnAChange) {
    // Choose-only: the short second deck is refused and the popup stays; the caller hears the pick.
    std::vector<int> chosen;
    // The callback fills a local vector by reference, so the popup has to be finished with it
    // before the test returns.
    ASSERT_TRUE(DeckSelectPopup::ShowChooseOnly(0, "Guild Siege Defense Deck Selection", false,
                                                [&chosen](int id) { chosen.push_back(id); }));
    ASSERT_TRUE(RunUntil([] { return Visible<DeckSelectPopup>() != nullptr; }));
    DeckSelectPopup* pick = Visible<DeckSelectPopup>();
    EXPECT_FALSE(pick->IsEditable());
    EXPECT_EQ(pick->TitleText->text(), "Guild Siege Defense Deck Selection");
    EXPECT_EQ(pick->OriginalSelectedDeckID(), 1);
    pick->SelectDeck(2, true);
    ASSERT_TRUE(RunUntil([] { return MessageShown(); }));
    EXPECT_EQ(MessageText(), "Incomplete Deck\n Please select a deck with at least 3 cards");
    CloseMessage();
    // The same pointer shows that the popup stayed open, rather than closing and being loaded
    // again.
    EXPECT_EQ(Visible<DeckSelectPopup>(), pick);
    EXPECT_EQ(pick->SelectedDeckID(), 1);
    pick->SelectDeck(1, true);
    ASSERT_TRUE(RunUntil([] { return Visible<DeckSelectPopup>() == nullptr; }));
    // A single entry also proves that the refused pick of deck 2 never reached the callback.
    EXPECT_EQ(chosen, (std::vector<int>{1}));

    // Editable, closed on the active deck: nothing sent.
    DeckSelectPopup* same = ShowEditable();
    ASSERT_NE(same, nullptr);
    same->SelectDeck(1, true);
    ASSERT_TRUE(RunUntil([] { return Visible<DeckSelectPopup>() == nullptr; }));
    // No requests have been cleared since the boot, so this covers the choose-only picks above as
    // well.
    EXPECT_TRUE(server_->RequestsFor("setActiveDeck").empty());

    // Editable takes the short deck and makes it the active one as it hides.
    DeckSelectPopup* editable = ShowEditable();
    ASSERT_NE(editable, nullptr);
    editable->SelectDeck(2, true);
    // Both conditions are needed: the popup has to be gone and the deck manager has to have taken
    // the new deck before the request is inspected.
    ASSERT_TRUE(RunUntil([] { return Managers::Deck()->CurrentDeckID() == 2 && !Visible<DeckSelectPopup>(); }));
    const auto sent = server_->RequestsFor("setActiveDeck");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].FormValue("deck_id"), "2");
    // The editable picks must not reach the callback left from the choose-only popup.
    EXPECT_TRUE(chosen.size() == 1);
}

TEST_F(DeckSelectClient, AddingADeck_SendsTheRequest_AndTheNewRowAppearsWithoutTheAddButton) {
    DeckSelectPopup* popup = ShowEditable();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->AddDeckButton(), nullptr);
    popup->OnAddDeck();
    // The third row appears only after the server round trip, so the row count is the signal that
    // the addition is complete.
    ASSERT_TRUE(RunUntil([popup] { return popup->Rows().size() == 3; }));
    EXPECT_EQ(server_->RequestsFor("enableAdditionalDeck").size(), 1u);
    EXPECT_EQ(RowNames(*popup), (std::vector<std::string>{"DeckEntry 1", "DeckEntry 2", "DeckEntry 3"}));
    EXPECT_EQ(popup->AddDeckButton(), nullptr);
    // Adding a deck leaves the selection where it was.
    EXPECT_EQ(popup->SelectedDeckID(), 1);
}

TEST_F(DeckSelectClient, Rename_ChecksTheTrimmedName_SendsItAsTyped_PutsARefusedNameBack) {
    // Three spaces trim to nothing and get the same message as an empty name. A dollar sign is
    // refused while a hash sign and an accented letter pass.
    const struct {
        const char* typed;
        const char* message;  // empty: sent
    } cases[] = {
        {"   ", "Please Enter Name"},
        {"", "Please Enter Name"},
        {"Big $ deck", "Name contains invalid characters"},
        {"  Deck #2  ", ""},
        {"Équipe du Nord", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        DeckRenamePopup* rename = Managers::Popup()->Load<DeckRenamePopup>();
        ASSERT_NE(rename, nullptr);
        rename->Init(2);
        rename->Show();
        ASSERT_TRUE(RunUntil([rename] { return rename->State == Popup::TState::Visible; }));
        // The placeholder follows earlier cases: in the last one it is "  Deck #2  ", the name
        // accepted just before, spaces included.
        EXPECT_EQ(rename->TextInput->placeholder(), Managers::Deck()->GetDeckByID(2)->Name);
        // Requests pile up over the loop, so each case compares with its own starting count. The
        // fourth case goes from 0 to 1 and the fifth from 1 to 2.
        const std::size_t before = server_->RequestsFor("setDeckName").size();
        rename->TextInput->SetText(c.typed);
        rename->OnRename();
        if (*c.message) {
            ASSERT_TRUE(RunUntil([] { return MessageShown(); }));
            EXPECT_EQ(MessageText(), Quobbly::Utils::LocalizationUtil::LocalizeMessage(c.message));
            CloseMessage();
            EXPECT_EQ(server_->RequestsFor("setDeckName").size(), before);
            // After a refusal the test closes the popup itself; after an accepted name the wait
            // below relies on the popup closing on its own.
            rename->Hide();
        } else {
            ASSERT_TRUE(RunUntil([this, before] { return server_->RequestsFor("setDeckName").size() == before + 1; }));
            EXPECT_EQ(server_->RequestsFor("setDeckName").back().FormValue("name"), c.typed);
            EXPECT_EQ(Managers::Deck()->GetDeckByID(2)->Name, c.typed);
        }
        // The next case loads the same popup type, so neither this one nor a message may still be
        // showing.
        ASSERT_TRUE(RunUntil([] { return Visible<DeckRenamePopup>() == nullptr && !MessageShown(); }));
    }

    // A refused name: put back, with the server's message.
    const std::string kept = Managers::Deck()->GetDeckByID(2)->Name;
    // The reply is swapped only now, because the loop above needed its names accepted. Parsing and
    // dumping also makes a malformed reply file fail here.
    server_->SetReply("setDeckName", fixture::FixtureReply::Text(nlohmann::json::parse(ReplyFile("setDeckName-refused.json")).dump()));
    DeckRenamePopup* rename = Managers::Popup()->Load<DeckRenamePopup>();
    ASSERT_NE(rename, nullptr);
    rename->Init(2);
    rename->Show();
    rename->TextInput->SetText("Rude");
    rename->OnRename();
    ASSERT_TRUE(RunUntil([] { return MessageText().find("Try another name.") != std::string::npos; }));
    ASSERT_TRUE(RunUntil([] { return Visible<DeckRenamePopup>() == nullptr; }));
    // The kept name is "Équipe du Nord", left by the last accepted case, so a rename that stuck
    // would show up as "Rude".
    EXPECT_EQ(Managers::Deck()->GetDeckByID(2)->Name, kept);
}

}  // namespace
