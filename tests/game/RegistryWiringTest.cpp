#include <gtest/gtest.h>

#include "RegistryFixture.h"
#include "engine/Ui.h"
#include "state/ComboNeighbours.h"
#include "state/IDeckPopups.h"
#include "state/ItemNeighbours.h"
#include "state/PlayerNeighbours.h"
#include "ui/PopupManager.h"

namespace {

using RegistryWiring = RegistryFixture;

// The state managers sit below the screens layer: the registry gives them their way to the popups,
// and a message asked for by the player state shows as the standard message popup.
TEST_F(RegistryWiring, StateManagersReachThePopupsThroughTheRegistry) {
    EXPECT_EQ(IUserMessage::Current(), nullptr);
    CreateRegistry();
    ASSERT_TRUE(StepUntilReady());
    EXPECT_NE(IDeckPopups::Current(), nullptr);
    EXPECT_NE(IItemPopups::Current(), nullptr);
    EXPECT_NE(IComboPopups::Current(), nullptr);
    ASSERT_NE(IUserMessage::Current(), nullptr);

    PopupManager& popups = *Managers::Popup();
    ASSERT_FALSE(popups.popupIsOpen());
    IUserMessage::Current()->Message("Reach level 20 to unlock this", 4, 0, 600, 208);
    StepFrame();
    ASSERT_TRUE(popups.popupIsOpen());
    EXPECT_EQ(engine::Ui::LabelText("/V2Container/MessagePopup/Frame/Scroll/Message"),
              "Reach level 20 to unlock this");

    // The ways go with the registry.
    engine::Destroy(&Managers::Instance()->gameObject());
    StepFrame();
    EXPECT_EQ(IUserMessage::Current(), nullptr);
    EXPECT_EQ(IDeckPopups::Current(), nullptr);
}

}  // namespace
