/*
 * Runs the routine that opens the combo grid and checks the popup calls it makes for a good reply,
 * a refusal and a dropped connection. The fixture server supplies the reply, and a recording popup
 * object turns each call into one string, so a single list comparison covers both the calls and
 * their order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ComboItemFixture.h"
#include "state/ComboNeighbours.h"

namespace comboitemtest {
namespace {

class RecordingComboPopups : public IComboPopups {
  public:
    void ShowLoading(const std::string& text) override { calls.push_back("loading:" + text); }
    void HideLoading() override { calls.push_back("hide"); }
    bool ShowComboGrid(const Quobbly::Data::Card& card, bool maxLevel, const std::vector<int>& discovered,
                       bool fromDeck) override {
        // Joins the arguments into one line. Card 101 at maximum level with four discovered ids
        // gives "grid:101:max:101:102:103:201"; ":deck" would follow ":max".
        std::string line =
            "grid:" + std::to_string(card.ID) + (maxLevel ? ":max" : "") + (fromDeck ? ":deck" : "");
        for (int id : discovered) line += ":" + std::to_string(id);
        calls.push_back(line);
        return true;
    }
    std::vector<std::string> calls;
};

// An empty component, needed because a routine has to be started on one.
class RoutineHost : public engine::Component {};

class ComboGrid : public ComboItemFixture {
  protected:
    void SetUp() override {
        ComboItemFixture::SetUp();
        IComboPopups::SetCurrent(&popups, owner_.Watch());
    }
    void TearDown() override {
        // Ends the watched lifetime before the popups are cleared and the base class tears down.
        owner_.End();
        IComboPopups::SetCurrent(nullptr, {});
        ComboItemFixture::TearDown();
    }
    // Runs the grid routine for card 101 until it ends, or until the network is idle.
    engine::RoutineHandle Open() {
        RoutineHost& host = engine::GameObject::Create("Host").AddComponent<RoutineHost>();
        engine::RoutineHandle routine =
            host.StartCoroutine(Combos().LoadComboGridPopup(*Managers::Card()->GetCardByID(101), true));
        RunUntil([&routine, this] {
            // The second condition covers a dropped reply, after which the routine may never end.
            // Seeing the request is enough to stop waiting here, and RunUntilIdle then lets its
            // outcome arrive.
            return !routine.IsRunning() || !server_->RequestsFor("getDiscoveredCards").empty();
        });
        RunUntilIdle();
        return routine;
    }

    RecordingComboPopups popups;

  private:
    engine::Lifetime owner_;
};

TEST_F(ComboGrid, Open_ShowsLoadingThenTheGridWithTheDiscoveredCards) {
    const engine::RoutineHandle routine = Open();
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(popups.calls,
              (std::vector<std::string>{"loading:Loading...", "grid:101:max:101:102:103:201", "hide"}));
}

TEST_F(ComboGrid, Open_RefusedHidesTheLoadingWithoutAGrid) {
    server_->SetReply("getDiscoveredCards",
                      Reply::Text(R"({"result":false,"time":1767225601,"result_message":[]})"));
    Open();
    EXPECT_EQ(popups.calls, (std::vector<std::string>{"loading:Loading...", "hide"}));
}

TEST_F(ComboGrid, Open_NetworkFailureLeavesTheLoadingToTheConnectionHandling) {
    server_->SetReply("getDiscoveredCards", Reply::Drop());
    // The returned handle is ignored: after a dropped reply the test looks at the popups and not
    // at whether the routine ended.
    Open();
    EXPECT_EQ(popups.calls, (std::vector<std::string>{"loading:Loading..."}));
}

}  // namespace
}  // namespace comboitemtest
