// A call made by a component that was never given a transport: logged once by its message, dropped,
// and its awaited form has already failed, so no caller waits forever.
#include <gtest/gtest.h>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "net/GameServiceResponse.h"
#include "responses/CardMessages.h"
#include "responses/CardResponses.h"
#include "responses/ServerCall.h"
#include "support/EngineTest.h"

namespace {

class Sender : public engine::Component {};

class ServerCallTest : public testsupport::EngineTest {};

TEST_F(ServerCallTest, WithoutTransport_CallIsLoggedAndDropped) {
    Sender& sender = engine::GameObject::Create("Sender").AddComponent<Sender>();
    bool replied = false;
    const engine::RoutineHandle handle =
        SendOn(sender, nullptr, CardMessages::SetActiveDeck(3), [&](auto&) { replied = true; });
    StepFrames(3);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_FALSE(replied);
    EXPECT_EQ(log.CountContaining("setActiveDeck not sent: no transport"), 1u);
}

TEST_F(ServerCallTest, AwaitedWithoutTransport_TaskHasFailed) {
    engine::CancellationToken token;
    engine::Task<GameServiceResponse> task =
        SendAsyncOn<GameServiceResponse>(nullptr, "getCombosForCard", MessageArgs{}, token);
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_TRUE(log.Contains("getCombosForCard not sent: no transport"));
}

}  // namespace
