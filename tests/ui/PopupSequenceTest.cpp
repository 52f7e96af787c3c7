// The popup manager's sequences, queue, dimmer, screen changes and the popup base's waits and
// anchors.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PopupFixture.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/CameraAnchor.h"
#include "engine/SceneManager.h"
#include "engine/Tween.h"
#include "engine/TweenTo.h"
#include "engine/Ui.h"
#include "engine/UiButton.h"
#include "ui/LoadingPopup.h"
#include "ui/ShopPopup.h"

namespace popuptest {

// A popup with its own pop-in and pop-out (or none).
class CustomPopup : public Popup {
  public:
    // The length in seconds of both animations. Zero makes both functions return null, which the
    // manager takes as having no animation: the popup changes state at once and plays no sound.
    double length = 0.21;
    std::shared_ptr<engine::Tween> PopInAnimation() override {
        return length > 0 ? engine::TweenTo::LocalPosition(transform(), engine::Axis::Y, 1.0f, length)
                          : nullptr;
    }
    std::shared_ptr<engine::Tween> PopOutAnimation() override {
        return length > 0 ? engine::TweenTo::LocalPosition(transform(), engine::Axis::Y, 0.0f, length)
                          : nullptr;
    }
};

}  // namespace popuptest

namespace {

using popuptest::CustomPopup;
using popuptest::PopupManagerTest;
using popuptest::TestDialogPopup;
using State = Popup::TState;
using Strings = std::vector<std::string>;

class PopupSequenceTest : public PopupManagerTest {
  protected:
    PopupSequenceTest() {
        // The child button gives LayerOfChildren something to read and the scene test something to
        // tap.
        engine::Templates::Register("Prefabs/Popups/CustomPopup", [](engine::GameObject& root) {
            root.AddComponent<CustomPopup>();
            engine::GameObject::Create("Button", &root).AddComponent<engine::Button>().SetSize({1, 1});
        });
        // Sounds heard from now on; the music is left out.
        StepFrames(3);
        engine::AudioRecord::Clear();
    }

    // Frames until the popup reaches the state (0: it is there already).
    int FramesUntil(Popup* popup, State state) {
        // A popup may be destroyed when its hide ends, so its state is read through a handle that
        // can be tested first.
        engine::Handle<Popup> handle(popup);
        for (int frames = 0; frames < 60; ++frames) {
            // The state is compared before stepping, so a popup already there counts 0 frames. One
            // that does not arrive within 60 gives -1, which no case expects.
            if (handle && handle->State == state) return frames;
            Step();
        }
        return -1;
    }

    // Touch is switched by moving a popup's children between the enabled and the disabled layer,
    // so the first child tells which is in force. A popup without children is judged by its own
    // layer.
    static int LayerOfChildren(const Popup& popup) {
        const engine::GameObject* child = popup.gameObject().GetChild(0);
        return child ? child->layer() : popup.gameObject().layer();
    }
};

TEST_F(PopupSequenceTest, Sequences_StatesLayersAndSoundsByAnimation) {
    using A = Popup::TPopAnimation;
    // The counts fit steps of a sixtieth of a second, rounded up: 0.175 s is 10.5 frames, so 11,
    // and 0.21 s is 12.6, so 13. The frame waited before the animation makes them 12 and 14.
    // Popups without an animation skip that frame as well, hence 0.
    const struct {
        const char* name;
        A animation;
        double customLength;
        int showFrames;  // the frame waited, then the animation
        int hideFrames;
        Strings showSounds;
        Strings hideSounds;
    } cases[] = {
        {"none: at once, silent", A::None, 0, 0, 0, {}, {}},
        {"pop and settle: 0.175 s",
         A::PopSettle,
         0,
         1 + 11,
         1 + 11,
         {"quobbly_popup_open"},
         {"quobbly_popup_close"}},
        {"custom: its own tweens",
         A::Custom,
         0.21,
         1 + 13,
         1 + 13,
         {"quobbly_popup_open"},
         {"quobbly_popup_close"}},
        {"custom without tweens: at once, silent", A::Custom, 0, 0, 0, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CustomPopup* popup = popups->Load<CustomPopup>();
        ASSERT_NE(popup, nullptr);
        popup->Init();
        // Set after Init, because Init can put the animation back to its default, as the test of
        // NewUpdatePopup shows.
        popup->PopAnimation = c.animation;
        popup->length = c.customLength;
        // The popup has to outlive its hide so that its state, layer and scale can still be read.
        popup->DontDestroyOnHide = true;
        engine::AudioRecord::Clear();
        popup->Show();
        // Without an animation the popup is already Visible when Show returns, so there is no
        // Showing state to catch.
        if (c.showFrames > 0) {
            EXPECT_EQ(popup->State, State::Showing);
            if (c.animation == A::PopSettle) {
                // The pop starts at half size and settles at 1; the hide runs back to 0.5.
                EXPECT_FLOAT_EQ(popup->transform().localScale().x, 0.5f);
            }
        }
        EXPECT_EQ(FramesUntil(popup, State::Visible), c.showFrames);
        EXPECT_FLOAT_EQ(popup->transform().localScale().x, 1.0f);
        EXPECT_EQ(LayerOfChildren(*popup), Popup::kEnabledLayer);
        EXPECT_TRUE(popup->IsTouchEnabled());
        // The sounds get a few frames to reach the record before it is read.
        StepFrames(3);
        EXPECT_EQ(Effects(), c.showSounds);

        engine::AudioRecord::Clear();
        popup->Hide();
        if (c.hideFrames > 0) {
            EXPECT_EQ(popup->State, State::Hiding);
        }
        EXPECT_EQ(LayerOfChildren(*popup), Popup::kDisabledLayer) << "touch goes off as the hide starts";
        EXPECT_EQ(FramesUntil(popup, State::Hidden), c.hideFrames);
        EXPECT_FALSE(popup->IsVisible());
        if (c.animation == A::PopSettle) {
            // The scale is left at 0.5 after the hide, not put back to 1.
            EXPECT_FLOAT_EQ(popup->transform().localScale().x, 0.5f);
        }
        StepFrames(3);
        EXPECT_EQ(Effects(), c.hideSounds);
        engine::DestroyImmediate(&popup->gameObject());
    }
}

TEST_F(PopupSequenceTest, Queue_ShowOverAHidingPopupAndShowNextWaitForNoVisiblePopup) {
    TestDialogPopup* first = Dialog();
    first->Show();
    ASSERT_TRUE(StepUntilState(first, State::Visible));
    first->Hide();
    ASSERT_EQ(first->State, State::Hiding);
    // The new one waits at the head; the hide ends by showing it.
    TestDialogPopup* second = Dialog();
    second->Show();
    // A show during another popup's hide starts nothing yet: the new popup keeps its Hidden state
    // until the first one is out of the way.
    EXPECT_EQ(second->State, State::Hidden);
    ASSERT_TRUE(StepUntilState(second, State::Visible));

    TestDialogPopup* tail = Dialog();
    tail->ShowOrQueue();
    TestDialogPopup* head = Dialog();
    // ShowNext puts this popup in front of the one queued before it, so it is shown first although
    // it came later.
    head->ShowNext();
    // Twenty frames are more than the 12 a pop needs, so both are still Hidden because the second
    // popup is open and not for lack of time.
    StepFrames(20);
    EXPECT_EQ(tail->State, State::Hidden);
    EXPECT_EQ(head->State, State::Hidden);
    second->Hide();
    ASSERT_TRUE(StepUntilState(head, State::Visible));
    EXPECT_EQ(tail->State, State::Hidden);
    EXPECT_EQ(popupHiddenBroadcasts, 0);
    head->Hide();
    ASSERT_TRUE(StepUntilState(tail, State::Visible));
    EXPECT_EQ(popupHiddenBroadcasts, 0) << "each hide left a popup in the queue";
    tail->Hide();
    ASSERT_TRUE(StepUntil([&] { return !popups->popupIsOpen(); }));
    EXPECT_EQ(popupHiddenBroadcasts, 1);
}

TEST_F(PopupSequenceTest, Hide_OfAQueuedPopupNeverShownThrowsItAwayAndStartsNothing) {
    TestDialogPopup* shown = Dialog();
    shown->Show();
    TestDialogPopup* waiting = Dialog();
    waiting->ShowOrQueue();
    engine::Handle<Popup> handle(waiting);
    // Cleared so that the last check sees only what this one call to Hide logs.
    log.Clear();
    // The popup counts as Hidden while it waits, yet the call is not treated as a repeated hide:
    // the popup leaves the queue and is destroyed.
    waiting->Hide();
    EXPECT_TRUE(popups->queueIsEmpty());
    Step();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(log.Contains("Trying to hide popup that's already hidden"));
}

TEST_F(PopupSequenceTest, Dimmer_TakesThePatternOfTheTopPopupAndTheColourOfTheTopmostThatWantsOne) {
    const engine::Color grey(0.2f, 0.2f, 0.2f, 0.6f);
    // Its alpha is 0, but it is not equal to the clear colour. The case using it shows that the
    // whole colour decides whether a dimmer is wanted, not the alpha alone.
    const engine::Color clearRed(1, 0, 0, 0);
    // Colour and pattern are chosen separately. The pattern is the top popup's, or the solid one
    // if that is empty, even where the lower popup has its own. The colour comes from the highest
    // popup that wants a dimmer: over a grey dialog, a clear top with dots gives grey with dots.
    const struct {
        const char* name;
        engine::Color lower, top;
        std::string lowerPattern, topPattern;
        engine::Color dimmer;
        std::string pattern;
    } cases[] = {
        {"top wants one", grey, engine::Color(0, 0, 0, 0.8f), "", "", engine::Color(0, 0, 0, 0.8f),
         "solid_pattern"},
        {"top wants none: the lower one's colour", grey, engine::Color::clear(), "", "dots", grey, "dots"},
        {"alpha 0 but red still wants one", grey, clearRed, "", "", clearRed, "solid_pattern"},
        {"nobody wants one: the top's colour at once", engine::Color::clear(), engine::Color::clear(),
         "stripes", "", engine::Color::clear(), "solid_pattern"},
        {"a pattern after another pattern", grey, grey, "stripes", "dots", grey, "dots"},
    };
    engine::SpriteView& dimmer = *popups->V2Background();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestDialogPopup* lower = Dialog();
        lower->Background = c.lower;
        lower->BackgroundPattern = c.lowerPattern;
        lower->Show();
        ASSERT_TRUE(StepUntilState(lower, State::Visible));
        AdvanceSeconds(0.2);
        TestDialogPopup* top = Dialog(true);
        top->Background = c.top;
        top->BackgroundPattern = c.topPattern;
        top->Show();
        ASSERT_TRUE(StepUntilState(top, State::Visible));
        AdvanceSeconds(0.2);
        // The dimmer object stays active even in the case where no popup wants one; it is merely
        // clear.
        EXPECT_TRUE(dimmer.gameObject().activeSelf());
        EXPECT_EQ(dimmer.color(), c.dimmer);
        EXPECT_EQ(dimmer.spriteName(), c.pattern);
        // No fade may be left running, or the colour just compared could still change.
        EXPECT_FALSE(engine::Tween::IsTweening(dimmer.gameObject()));
        // Both are destroyed directly, the top one first, without going through Hide. The casts
        // give the list a single element type.
        for (Popup* p : {static_cast<Popup*>(top), static_cast<Popup*>(lower)})
            engine::DestroyImmediate(&p->gameObject());
        // No hide has run to bring the dimmer up to date, so its routine is started by hand to
        // leave it inactive for the next case.
        popups->StartCoroutine(popups->ShowBackground(), false);
        AdvanceSeconds(0.2);
        EXPECT_FALSE(dimmer.gameObject().activeSelf()) << "with nothing left the dimmer fades out";
    }
}

TEST_F(PopupSequenceTest, ScreenChange_KeepsPersistentPopupsAndLetsThemFinishTheirSequences) {
    // Three persistent popups are caught in different phases: this one in its show, the next in
    // its hide and the third in the queue. Only the popup called other lacks the flag.
    TestDialogPopup* showing = Dialog(true);
    showing->Persistent = true;
    TestDialogPopup* hiding = Dialog(true);
    hiding->Persistent = true;
    hiding->DontDestroyOnHide = true;
    hiding->Show();
    ASSERT_TRUE(StepUntilState(hiding, State::Visible));
    TestDialogPopup* queued = Dialog();
    queued->Persistent = true;
    TestDialogPopup* other = Dialog();
    other->DontDestroyOnHide = true;
    // Queued ahead of the persistent popup, so the screen change has to take out the first entry
    // and keep the one behind it.
    other->ShowOrQueue();
    queued->ShowOrQueue();
    showing->Show();
    hiding->Hide();
    Step();
    int persistentTicks = 0, managerTicks = 0;
    // The routine runs forever and counts its resumptions, so the counter stops at the moment the
    // routine is stopped.
    struct Counter {
        static engine::Routine Tick(int* ticks) {
            for (;;) {
                ++*ticks;
                co_yield nullptr;
            }
        }
    };
    // The two ways of starting a routine differ here: one started as a popup coroutine lives
    // through the screen change, while one started directly on the manager ends with it.
    popups->StartPopupCoroutine(Counter::Tick(&persistentTicks));
    popups->StartCoroutine(Counter::Tick(&managerTicks), false);
    engine::Handle<Popup> otherHandle(other);

    Messenger::Broadcast("SCREEN_NAVIGATING_AWAY");
    StepFrames(30);
    EXPECT_EQ(showing->State, State::Visible) << "its show went on across the screen change";
    EXPECT_EQ(hiding->State, State::Hidden) << "its hide went on across the screen change";
    EXPECT_FALSE(otherHandle);
    EXPECT_TRUE(popups->IsQueued(queued));
    EXPECT_EQ(managerTicks, 1);
    // One tick comes from the start and one from each of the 30 frames, which makes 31. The other
    // routine had its starting tick and no more.
    EXPECT_EQ(persistentTicks, 31);
    popups->StopAllPopupCoroutines();
    Step();
    EXPECT_EQ(persistentTicks, 31);
}

TEST_F(PopupSequenceTest, HideAll_ClosesOnlyWhatMayCloseAndHideTopObeysTheManagersTouch) {
    popups->HideAllPopups(true);
    EXPECT_TRUE(log.Contains("Trying to hide popup when none are visible"));
    TestDialogPopup* closable = Dialog();
    closable->Show();
    ASSERT_TRUE(StepUntilState(closable, State::Visible));
    // This popup refuses to close and the next takes no touch; either is enough to be left alone
    // by HideAllPopups.
    TestDialogPopup* stuck = Dialog(true);
    stuck->CanClose = false;
    stuck->Show();
    TestDialogPopup* busy = Dialog(true);
    busy->Show();
    ASSERT_TRUE(StepUntilState(busy, State::Visible));
    busy->IsTouchEnabled(false);  // waiting for a server reply
    TestDialogPopup* queued = Dialog();
    queued->ShowOrQueue();

    // With touch off for the whole manager even the closable popup stays, so all three remain open
    // after both calls.
    popups->TouchEnabled(false);
    popups->HideAllPopups(false);
    popups->HideTopPopup();
    EXPECT_EQ(popups->openPopupCount(), 3);
    EXPECT_EQ(busy->State, State::Visible);

    popups->TouchEnabled(true);
    // With true the waiting popups are dropped too, so nothing from the queue comes up once the
    // closable dialog has gone.
    popups->HideAllPopups(true);
    EXPECT_TRUE(popups->queueIsEmpty());
    ASSERT_TRUE(StepUntil([&] { return popups->openPopupCount() == 2; }));
    EXPECT_EQ(popups->visiblePopups(), (std::vector<Popup*>{stuck, busy}));
    // The popup on top is the one that takes no touch. The call does not pass over it to close
    // another one below.
    popups->HideTopPopup();
    StepFrames(20);
    EXPECT_EQ(popups->openPopupCount(), 2) << "the top popup takes no touch";
}

TEST_F(PopupSequenceTest, WaitForHide_AtOnceWhileHidingOtherwiseWhenTheHideEventFires) {
    TestDialogPopup* popup = Dialog();
    popup->DontDestroyOnHide = true;
    // This call shows the popup itself, and its task stays open until the hide is over.
    engine::Task<void> shown = popup->ShowAndWaitForHide();
    ASSERT_TRUE(StepUntilState(popup, State::Visible));
    engine::Task<void> waiting = popup->WaitForHide();
    StepFrames(5);
    EXPECT_FALSE(shown.IsDone());
    popup->Hide();
    ASSERT_EQ(popup->State, State::Hiding);
    EXPECT_TRUE(popup->WaitForHide().IsCompleted()) << "a hiding popup is waited for at once";
    // The earlier waiter is not released by the start of the hide; only a wait begun during the
    // hide completes at once.
    EXPECT_FALSE(waiting.IsDone());
    ASSERT_TRUE(StepUntilState(popup, State::Hidden));
    // The tasks are checked one step after the popup has become Hidden, which gives the waiters a
    // frame to resume.
    Step();
    EXPECT_TRUE(waiting.IsCompleted());
    EXPECT_TRUE(shown.IsCompleted());

    // A popup destroyed first leaves no waiter hanging.
    popup->Show();
    ASSERT_TRUE(StepUntilState(popup, State::Visible));
    engine::Task<void> orphan = popup->WaitForHide();
    engine::DestroyImmediate(&popup->gameObject());
    Step();
    // The waiter ends as canceled, not completed, so a caller can tell a lost popup from one that
    // was hidden.
    EXPECT_TRUE(orphan.IsCanceled());
}

TEST_F(PopupSequenceTest, FirstActivation_ShiftsTheEdgeAnchorsOnceOnAWideScreen) {
    using A = engine::CameraAnchor::Anchor;
    engine::Templates::Register("Prefabs/Popups/AnchoredPopup", [](engine::GameObject& root) {
        root.AddComponent<TestDialogPopup>();
        for (const auto& [name, where] :
             {std::pair{"Left", A::MiddleLeft}, std::pair{"Right", A::UpperRight},
              std::pair{"Centre", A::LowerCenter}, std::pair{"HiddenLeft", A::LowerLeft}}) {
            engine::GameObject& child = engine::GameObject::Create(name, &root);
            child.AddComponent<engine::CameraAnchor>().anchor = where;
            // An inactive child is included to show that the shift reaches anchors that cannot be
            // seen at the time.
            if (std::string(name) == "HiddenLeft") child.SetActive(false);
        }
    });
    // The offset pushes inwards from either side: left anchors get +40 and right ones -40, while
    // centred ones stay at 0.
    screens->SetCameraAnchorOffset(40);
    // The path is given because this template is not named after the popup class it holds.
    auto* popup = popups->Load<TestDialogPopup>("Prefabs/Popups/AnchoredPopup");
    ASSERT_NE(popup, nullptr);
    popup->Init();
    popup->DontDestroyOnHide = true;
    // The same popup is opened twice. If the shift were applied on each activation, the left
    // anchor would read 80 the second time.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        popup->Show();
        ASSERT_TRUE(StepUntilState(popup, State::Visible));
        const auto offset = [&](const char* child) {
            return popup->gameObject()
                .Find(child)
                ->GetComponent<engine::CameraAnchor>()
                ->AnchorOffsetPixels.x;
        };
        EXPECT_FLOAT_EQ(offset("Left"), 40);
        EXPECT_FLOAT_EQ(offset("Right"), -40);
        EXPECT_FLOAT_EQ(offset("Centre"), 0);
        EXPECT_FLOAT_EQ(offset("HiddenLeft"), 40);
        popup->Hide();
        ASSERT_TRUE(StepUntilState(popup, State::Hidden));
    }
}

TEST_F(PopupSequenceTest, Shortcuts_LoadingShopAndAQueuedPopupTakenBack) {
    TestDialogPopup* dialog = Dialog();
    dialog->Show();
    ASSERT_TRUE(StepUntilState(dialog, State::Visible));
    // The last argument is the total that the progress is counted against.
    LoadingPopup* loading = popups->Loading("Processing...", {}, {}, true, true, 4);
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->State, State::Visible) << "no pop animation";
    EXPECT_EQ(dialog->State, State::Visible) << "stackable: the dialog stays";
    EXPECT_EQ(dialog->lostFocus, 1);
    EXPECT_EQ(loading->Message->text(), "Processing...");
    // A value above the total is held to it: 6 of 4 reads "4/4" and fills the bar.
    loading->Value(6);
    EXPECT_EQ(loading->ProgressText->text(), "4/4");
    EXPECT_FLOAT_EQ(loading->ProgressBar->value(), 1.0f);
    loading->Value(1);
    EXPECT_EQ(loading->ProgressText->text(), "1/4");
    // Value() gives back the count, 1, and not the share of the bar, which would be 0.25.
    EXPECT_FLOAT_EQ(loading->Value(), 1.0f);
    loading->Hide();
    Step();
    EXPECT_EQ(dialog->regainedFocus, 1);

    // The shop: a queued one is taken out of the queue, prepared and handed back unshown.
    ShopPopup* queuedShop = popups->Load<ShopPopup>();
    queuedShop->Init();
    queuedShop->ShowOrQueue();
    ShopPopup* shop = popups->Shop({"button", "home", 2}, ShopTab::Currency, true, nullptr, false);
    // The very same object comes back, so a shop already waiting is reused and no second one is
    // loaded.
    EXPECT_EQ(shop, queuedShop);
    EXPECT_TRUE(popups->queueIsEmpty());
    EXPECT_EQ(shop->State, State::Hidden);
    EXPECT_EQ(shop->Tab, ShopTab::Currency);
    EXPECT_EQ(shop->Navigation.Origin(), "home");
    // The shop counts as open although it is still Hidden, and stops counting once it is
    // destroyed.
    EXPECT_TRUE(popups->IsShopOpen());
    engine::DestroyImmediate(&shop->gameObject());
    EXPECT_FALSE(popups->IsShopOpen());
    EXPECT_NE(popups->GetOrLoadPopup<ShopPopup>(), nullptr) << "nothing queued: a new one";
}

TEST_F(PopupSequenceTest, SceneLoad_PopupCameraAloneDrawsPopupsAndTouchIsBackOn) {
    CustomPopup* popup = popups->Load<CustomPopup>();
    popup->Init();
    popup->Persistent = true;
    // Without an animation the popup is Visible as soon as Show returns, so its button can be
    // tapped straight away.
    popup->PopAnimation = Popup::TPopAnimation::None;
    popup->Show();
    int clicks = 0;
    auto& button = *popup->gameObject().Find("Button")->GetComponent<engine::Button>();
    button.onClick.AddListener(owner, [&](engine::Vector2) { ++clicks; });

    // Turning touch off disables the input component on the popup camera. The popup's own state is
    // left alone, and the tap below still finds no taker.
    popups->TouchEnabled(false);
    EXPECT_FALSE(popups->V2Camera()->gameObject().GetComponent<engine::UICamera>()->enabled());
    ASSERT_TRUE(engine::Ui::Tap(button.gameObject()));
    StepFrames(engine::Ui::kTapFrames);
    EXPECT_EQ(clicks, 0) << "the popup camera takes no touch";

    // The next screen's own camera draws everything until the popup layer takes its popups away.
    engine::SceneManager::Register("Next", [](engine::Scene&) {
        engine::GameObject& mainObject = engine::GameObject::Create("Main Camera");
        // The tag is what lets Camera::main() find this camera after the load.
        mainObject.SetTag(engine::Camera::kMainCameraTag);
        mainObject.AddComponent<engine::Camera>();
        mainObject.AddComponent<engine::UICamera>();
    });
    engine::SceneManager::LoadScene("Next");
    StepFrames(2);
    ASSERT_NE(engine::Camera::main(), nullptr);
    const engine::Camera& main = *engine::Camera::main();
    // The scene's camera loses both popup layers but keeps the default one, so popups are drawn by
    // the popup camera alone and not twice.
    EXPECT_FALSE(main.Draws(Popup::kEnabledLayer));
    EXPECT_FALSE(main.Draws(Popup::kDisabledLayer));
    EXPECT_TRUE(main.Draws(engine::LayerMask::kDefault));
    EXPECT_EQ(popups->CurrentCamera(), popups->V2Camera());
    EXPECT_EQ(popups->CanvasContainer()->worldCamera.get(), popups->V2Camera());
    // Touch was switched off before the load and nothing here switched it on again, so the scene
    // change did. The tap that was lost before now counts.
    EXPECT_TRUE(popups->TouchEnabled());
    ASSERT_TRUE(engine::Ui::Tap(button.gameObject()));
    StepFrames(engine::Ui::kTapFrames);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
