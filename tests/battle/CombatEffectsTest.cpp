// What the combat animator shows of a status change, a card effect, a projectile, a skill icon and
// a card's death, and its reports of bad input.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CombatAnimatorFixture.h"

namespace boardtest {
namespace {

// Plays single routines of the animator against cards, leaders and templates, and reads the result
// from the scene: the templates loaded, the objects that appear beside the card, the values set
// and the lines logged. Effects and pop-ups are created under the target's parent, so they are
// looked for by name among its siblings. Frames are stepped by hand at 60 to a second, and several
// checks fall just before or just after an expected end. Most cards are doubles that record their
// values; the last test builds a real card face.
TEST_F(CombatAnimatorTest, StatusChange_EffectsByFlagAndSignOnCardsThenPopUpsSideBySide) {
    const struct {
        const char* name;
        int uid;
        bool opponent;
        // The values shown before the change. The sign and the text come from the difference to
        // the entry: 5 before and an entry of 2 give "-3" and a debuff.
        std::map<std::string, int> before;
        json entries;
        // Template names in the order of the entries, so attack before health in the second row. A
        // flag with no change, or one shown in another way, adds none.
        std::vector<std::string> effects;
        std::vector<std::string> texts;
        // Values are set even when nothing is shown. The entry for a skill boost is kept by the
        // double under the flag joined with the skill, hence "skill_booststrike".
        std::map<std::string, int> after;
    } cases[] = {
        {"the player's card loses health",
         1,
         false,
         {{"health", 5}},
         {Entry(1, "health", 2)},
         {"Debuff_HP"},
         {"-3"},
         {{"health", 2}}},
        {"the opponent's card gains attack and loses health",
         101,
         true,
         {{"health", 5}, {"attack", 1}},
         {Entry(101, "attack", 3), Entry(101, "health", 4)},
         {"Buff_Attack", "Debuff_HP"},
         {"+2", "-1"},
         {{"health", 4}, {"attack", 3}}},
        {"a value that stands shows nothing",
         101,
         true,
         {{"attack", 3}},
         {Entry(101, "attack", 3)},
         {},
         {},
         {{"attack", 3}}},
        {"flags shown their own way",
         101,
         true,
         {{"wait", 1}},
         {Entry(101, "barrier", 2), Entry(101, "wait", 0), Entry(101, "skill_boost", 1, "strike"),
          Entry(101, "base_health", 9)},
         {},
         {},
         {{"barrier", 2}, {"wait", 0}, {"skill_booststrike", 1}, {"base_health", 9}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each row, so the list compared below holds only what this status change
        // loads.
        animator->loads.clear();
        GameObject& card = Card(c.uid, c.opponent, 0);
        Entity(card).values = c.before;
        const auto action = Action({{"card_uid", 7}, {"targets", {c.uid}}, {"status", c.entries}});
        const engine::RoutineHandle running = animator->StartCoroutine(animator->StatusChange(action, c.uid));
        std::vector<ShownPopUp> shown;
        std::int64_t popUpFrames = 0;
        while (running.IsRunning() && popUpFrames < 400) {
            Step();
            const auto popUps = ChildrenNamed(*card.parent(), "StatusDisplay (");
            if (popUps.empty()) continue;
            // Only the first frame with pop-ups is noted, because they move and fade afterwards
            // and their starting points are what the offsets are checked against.
            if (shown.empty())
                for (GameObject* popUp : popUps) {
                    const auto* label = popUp->Find("Text")->GetComponent<engine::Label>();
                    shown.push_back(
                        {popUp->name(), label->text(), label->color(), popUp->transform().position()});
                }
            // Counts only the frames on which a pop-up is visible. The buff or debuff effect that
            // comes before them is left out of the 84 frames expected below.
            ++popUpFrames;
        }
        EXPECT_EQ(animator->loads, c.effects);
        for (const auto& [flag, value] : c.after) EXPECT_EQ(Entity(card).values[flag], value) << flag;
        // An assertion and not an expectation, because the loop below indexes both lists with the
        // same number.
        ASSERT_EQ(shown.size(), c.texts.size());
        const Vector3 at = card.transform().position();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(shown[i].text, c.texts[i]);
            const bool gain = c.texts[i][0] == '+';
            EXPECT_EQ(shown[i].colour, gain ? engine::Color(0, 1, 0, 1) : engine::Color(1, 0, 0, 1));
            EXPECT_THAT(shown[i].name,
                        testing::StartsWith("StatusDisplay (Card " + std::to_string(c.uid) + ") "));
            EXPECT_THAT(shown[i].name, testing::EndsWith(" " + c.texts[i]));
            // Pop-ups are spaced 0.8 apart and centred on the card: one alone gets (0 - 0) * 0.8 =
            // 0, two get (0 - 0.5) * 0.8 = -0.4 and (1 - 0.5) * 0.8 = 0.4.
            const float offset = (static_cast<float>(i) - (static_cast<float>(shown.size()) - 1) / 2) * 0.8f;
            ExpectNear(shown[i].start, {at.x + offset, at.y, at.z - 2.5f});
        }
        if (!shown.empty()) {
            // Up 0.8 for the opponent's cards, down for the player's, then a hold and a fade: 1.4
            // seconds at speed 1.
            EXPECT_NEAR(popUpFrames, 84, 2);
        }
        EXPECT_TRUE(ChildrenNamed(*card.parent(), "StatusDisplay (").empty()) << "the pop-ups go";
        engine::DestroyImmediate(&card);
    }
}

// Uses the leaders, which get no buff or debuff effect, so the pop-up can be followed from its
// very first position.
TEST_F(CombatAnimatorTest, StatusChange_PopUpsRiseForTheOpponentAndDropForThePlayer) {
    for (const bool opponent : {true, false}) {
        SCOPED_TRACE(opponent);
        GameObject& leader = opponent ? *view->OpponentPortrait : *view->PlayerPortrait;
        // The leaders have fixed negative uids: -1 for the player and -2 for the opponent.
        const int uid = opponent ? -2 : -1;
        // The shown health is set to 20 first, so that the entry of 17 is a loss and makes a
        // pop-up.
        leader.GetComponent<LeaderPortrait>()->SetCombatStatus("health", 20, "");
        animator->loads.clear();
        const auto action =
            Action({{"card_uid", 7}, {"targets", {uid}}, {"status", {Entry(uid, "health", 17)}}});
        const engine::RoutineHandle running = animator->StartCoroutine(animator->StatusChange(action, uid));
        // No frame has been stepped yet: with no effect to wait for, starting the routine already
        // creates the pop-up, and its position is still the starting one.
        const auto popUps = ChildrenNamed(*leader.parent(), "StatusDisplay (");
        ASSERT_EQ(popUps.size(), 1u);
        const float start = popUps[0]->transform().position().y;
        // The whole move of 0.8 is done after 24 frames, or 0.4 seconds; the rest of the pop-up's
        // time is the hold and the fade.
        StepFrames(24);
        EXPECT_NEAR(popUps[0]->transform().position().y - start, opponent ? 0.8f : -0.8f, 1e-3f);
        StepUntil([&running] { return !running.IsRunning(); });
        EXPECT_TRUE(animator->loads.empty()) << "no buff or debuff on a leader";
        EXPECT_EQ(leader.GetComponent<LeaderPortrait>()->GetCombatStatus("health", ""), 17);
    }
}

// Entries are walked in order and a health of 0 stops the walk. What came before it stays applied,
// but the pop-ups, which would follow the walk, are dropped.
TEST_F(CombatAnimatorTest, StatusChange_HealthOfZeroEndsTheWalkAndTheCardFadesOut) {
    GameObject& card = Card(101, true, 0);
    Entity(card).values = {{"health", 5}, {"attack", 3}};
    animator->loads.clear();
    // The fatal entry is put in the middle on purpose: attack shows what happens before it and
    // wait what happens after it.
    const auto action =
        Action({{"card_uid", 7},
                {"targets", {101}},
                {"status", {Entry(101, "attack", 2), Entry(101, "health", 0), Entry(101, "wait", 4)}}});
    const engine::RoutineHandle running = animator->StartCoroutine(animator->StatusChange(action, 101));
    bool popUpSeen = false;
    bool deathSeen = false;
    // Both objects are there only for part of the run, so they are looked for after every step,
    // and the cap keeps a routine that does not end from hanging the test.
    for (int i = 0; i < 300 && running.IsRunning(); ++i) {
        Step();
        popUpSeen = popUpSeen || !ChildrenNamed(*card.parent(), "StatusDisplay (").empty();
        deathSeen = deathSeen || !ChildrenNamed(*card.parent(), "CardDeath").empty();
    }
    EXPECT_FALSE(running.IsRunning());
    // The fatal health entry brings no debuff of its own; only the attack's loss from 3 to 2 loads
    // one.
    EXPECT_EQ(animator->loads, std::vector<std::string>{"Debuff_Attack"});
    EXPECT_FALSE(popUpSeen);
    EXPECT_TRUE(deathSeen);
    EXPECT_EQ(Entity(card).values["attack"], 2);
    EXPECT_EQ(Entity(card).values["health"], 5) << "the face's health is not changed";
    // Asked with contains, because reading the map with brackets would create the missing entry.
    EXPECT_FALSE(Entity(card).values.contains("wait")) << "later entries are not applied";
}

TEST_F(CombatAnimatorTest, BadInput_IsReportedAndTheRoutineEnds) {
    // The skill "zap" is configured but names a template that does not exist, which the row for
    // the missing template needs. The skill "nothing" has no configuration at all.
    Config({{"skill_id", {"zap"}}, {"target_effect", {{"asset", "NoSuchEffect"}, {"bundle", 1}}}});
    Card(1, false, 0);
    GameObject& bare = GameObject::Create("Bare", view->CardsOnBoardContainer.get());
    // Uid 55 leads to an object that can be found but has no combat entity, unlike uid 404, which
    // leads to no object.
    view->allCards[55] = &bare;
    const struct {
        const char* name;
        // Made with the table but reporting only once it is run. That is why the log can be
        // cleared before each row and still hold that row's report afterwards.
        engine::Routine routine;
        const char* report;
    } cases[] = {
        {"attack without actor",
         animator->CardAttackTween(Action({{"card_uid", 9}, {"skill_id", "0"}, {"targets", {101}}})),
         "Unable to find attack animation actor with UID 9"},
        {"attack without target",
         animator->CardAttackTween(Action({{"card_uid", 1}, {"skill_id", "0"}, {"targets", {404}}})),
         "Unable to find target for attack animation 404"},
        {"attack of a skill",
         animator->CardAttackTween(Action({{"card_uid", 1}, {"skill_id", "zap"}, {"targets", {404}}})),
         "Cannot animate card attack for action with skill ID zap"},
        {"skill without actor",
         animator->PlaySkillEffect(Action({{"card_uid", 9}, {"skill_id", "zap"}, {"targets", {1}}})),
         "Unable to find combat animation actor with UID 9"},
        {"skill without targets",
         animator->PlaySkillEffect(Action({{"card_uid", 1}, {"skill_id", "nothing"}})),
         "Cannot animate combat action, action has no targets"},
        {"skill without config",
         animator->PlaySkillEffect(Action({{"card_uid", 1}, {"skill_id", "nothing"}, {"targets", {1}}})),
         "Unable to find skill animation for skill ID: nothing, changing status without animation"},
        {"target without object",
         animator->PlaySkillEffect(Action({{"card_uid", 1},
                                           {"skill_id", "zap"},
                                           {"targets", {404}},
                                           {"status", {Entry(404, "health", 3)}}})),
         "Unable to find target object 404 for status change of action zap"},
        {"target without combat entity",
         animator->StatusChange(
             Action({{"card_uid", 1}, {"skill_id", "zap"}, {"status", {Entry(55, "health", 3)}}}), 55),
         "Unable to find target combat entity 55 on object Bare for status change of action zap"},
        {"effect without template",
         animator->PlaySkillEffect(Action({{"card_uid", 1}, {"skill_id", "zap"}, {"targets", {1}}})),
         "Could not find asset for card effect: zap"},
        {"entries of other cards",
         animator->PlaySkillEffect(Action(
             {{"card_uid", 1}, {"skill_id", "zap"}, {"targets", {1}}, {"status", {Entry(77, "wait", 1)}}})),
         "specifies status changes that target invalid cards, status changes will not animate"},
    };
    // The reference is not const because running a routine moves it out of the table; each row can
    // be run only once.
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        // The number of frames the run took. A routine that reports and then hangs would fail
        // here, so bad input must not hold up the rest of the combat.
        EXPECT_LT(Run(std::move(c.routine)), 200);
        EXPECT_TRUE(log.Contains(c.report));
    }
}

TEST_F(CombatAnimatorTest, CardEffect_WaitsItsDelayPlaysStartAndLoopForItsDurationAndGoesAfterItsEnd) {
    Speed(2);
    GameObject& card = Card(1, false, 0);
    const auto action = Action({{"card_uid", 1}, {"skill_id", "zap"}, {"targets", {1}}});
    // Starts the effect at once and returns its handle, so the delay is counted from here.
    const engine::RoutineHandle effect =
        animator->CardEffect(action, &card, ServiceCombatEffectData("Debuff_HP"));
    StepFrames(5);
    EXPECT_TRUE(ChildrenNamed(*card.parent(), "Debuff_HP").empty())
        << "0.2 combat seconds of delay: 6 frames";
    // Starts at 5 to include the frames already stepped during the delay.
    int frames = 5;
    while (effect.IsRunning() && frames < 100) {
        Step();
        ++frames;
    }
    // Delay 0.2, start 0.2, loop 0.4 (filling the duration of 0.6): 0.8 combat seconds, 24 frames,
    // a frame for the loop's wait of 0, and one for each of the config's single-precision seconds
    // that lands just past a frame.
    EXPECT_GE(frames, 24);
    EXPECT_LE(frames, 27);
    // The effect outlasts its routine: the handle is finished, but the object still plays its end
    // and fades.
    const auto shown = ChildrenNamed(*card.parent(), "Debuff_HP");
    ASSERT_EQ(shown.size(), 1u);
    ExpectNear(shown[0]->transform().position(), card.transform().position() + Vector3{0, 0, -2});
    // The search includes inactive objects, so the clip is found whichever parts of the effect are
    // switched off at this point.
    const auto* clip = shown[0]->GetComponentInChildren<engine::Animator>(true);
    ASSERT_NE(clip, nullptr);
    // The names of the states played, in order: the loop comes between start and end, and each is
    // played once.
    EXPECT_EQ(Plays(*clip), (std::vector<std::string>{"start", "loop", "end"}));
    EXPECT_EQ(clip->gameObject().name(), "EndEffect");
    EXPECT_FLOAT_EQ(clip->speed(), 2);
    // 15 frames are a quarter of a second, enough for the fade. The object itself is still there,
    // with an alpha of 0.
    StepFrames(15);
    EXPECT_FLOAT_EQ(shown[0]->GetComponent<Fader>()->alpha(), 0) << "faded out in 0.2 seconds";
    // Together with the 15 frames above this makes 255, past the 240 frames of 4 seconds. The
    // pointers in the list of shown objects must not be used after this.
    StepFrames(240);
    EXPECT_TRUE(ChildrenNamed(*card.parent(), "Debuff_HP").empty()) << "destroyed 4 seconds after its end";
}

TEST_F(CombatAnimatorTest, CardEffect_ParticleSystemsSimulateAtTheSpeedAndStopAtTheEnd) {
    Speed(4);
    GameObject& card = Card(1, false, 0);
    ServiceCombatEffectData spark("BoltHit");
    // Without a delay the effect is there after a single step, and its particle systems can be
    // read while they still play.
    spark.Delay = 0;
    const engine::RoutineHandle effect =
        animator->CardEffect(Action({{"card_uid", 1}, {"skill_id", "zap"}}), &card, spark);
    Step();
    const auto shown = ChildrenNamed(*card.parent(), "BoltHit");
    ASSERT_EQ(shown.size(), 1u);
    const auto systems = shown[0]->GetComponentsInChildren<engine::ParticleSystem>(true);
    ASSERT_FALSE(systems.empty());
    EXPECT_FLOAT_EQ(systems[0]->simulationSpeed(), 4);
    StepUntil([&effect] { return !effect.IsRunning(); });
    const auto& events = systems[0]->events();
    ASSERT_FALSE(events.empty());
    // The last event has to be the stop; without it the systems would go on emitting while the
    // effect fades.
    EXPECT_EQ(events.back().kind, engine::ParticleEvent::Kind::Stop);
}

// The projectile hangs on a carrier object, which is what moves along the path; the effect below
// it only turns and fades.
TEST_F(CombatAnimatorTest, Projectile_FliesFromTheSourceToTheTargetAndLeavesNoCarrier) {
    Speed(1);
    GameObject& source = Card(1, false, 0);
    GameObject& target = Card(101, true, 0);
    const auto action = Action({{"card_uid", 1}, {"skill_id", "strike"}, {"targets", {101}}});
    ServiceCombatEffectData bolt("Bolt");
    const engine::RoutineHandle flight = animator->ProjectileTween(action, &source, &target, bolt, true);
    // Created before the first frame under the board's container and named after the two objects,
    // source first.
    GameObject* carrier = view->CardsOnBoardContainer->Find("Projectile Card 1 -> Card 101");
    ASSERT_NE(carrier, nullptr);
    EXPECT_FALSE(carrier->activeSelf()) << "hidden until it flies";
    GameObject* shown = carrier->Find("Bolt");
    ASSERT_NE(shown, nullptr);
    EXPECT_FLOAT_EQ(shown->transform().localEulerAngles().y, -90);
    Step();
    // The carrier becomes visible on the first step of the flight, while its effect is still
    // partly transparent.
    EXPECT_TRUE(carrier->activeSelf());
    EXPECT_LT(shown->GetComponent<Fader>()->alpha(), 1) << "fading in";
    // Starts at 1 for the step taken above, so the flight's full length is counted.
    int frames = 1;
    while (flight.IsRunning() && frames < 100) {
        Step();
        ++frames;
    }
    // Straight up from the player's row to the opponent's: D = 3, a flight of 0.6 s.
    EXPECT_EQ(frames, 36);
    // The flight ends over the target in x and y but stays at z -2.5, the depth of the whole path,
    // and not at the target's own z.
    ExpectNear(carrier->transform().position(),
               {target.transform().position().x, target.transform().position().y, -2.5f});
    const auto* clip = shown->GetComponentInChildren<engine::Animator>(true);
    EXPECT_EQ(Plays(*clip), (std::vector<std::string>{"start", "loop", "end"}));
    // A handle turns false when its object is destroyed, which a plain pointer cannot show.
    const engine::Handle<GameObject> left = carrier;
    // One frame more than the 240 of 4 seconds.
    StepFrames(241);
    EXPECT_FALSE(left) << "destroyed 4 seconds after the flight";
}

// The icon comes from the first entry that names a skill, which need not be the first in the list:
// the last row has a health entry before it and still finds "strike".
TEST_F(CombatAnimatorTest, SkillIcon_TheFirstEntrysSkillOrThePlaceholderWithItsReport) {
    // Builds a small template with the marker on its root. The child that should show the icon,
    // and the sprite on that child, can each be left out to bring about one of the reports.
    const auto document = [](bool icon, bool sprite) {
        json root = {{"name", "Orb"}, {"components", {{{"type", "SkillDisplayMarker"}}}}};
        if (icon) {
            json child = {{"name", "Skill Icon"}};
            if (sprite)
                child["components"] = {
                    {{"type", "SpriteView"}, {"fields", {{"sprite", "skill_icon_frame"}}}}};
            root["children"] = {child};
        }
        std::string error;
        return *engine::TemplateDocument::FromJson(root, error);
    };
    const struct {
        const char* name;
        bool icon, sprite;
        json status;
        // Null means that no report is expected; then the log must not mention the placeholder
        // either.
        const char* report;
    } cases[] = {
        {"no entries", true, true, json::array(),
         "Projectile effect had SkillDisplayMarker, but combat action did not have a status specifying which "
         "skill"},
        {"no icon child",
         false,
         false,
         {Entry(101, "skill_boost", 1, "strike")},
         "didn't have a child object named \"Skill Icon\""},
        {"no sprite", true, false, {Entry(101, "skill_boost", 1, "strike")}, "has no SpriteView"},
        {"an unknown skill",
         true,
         true,
         {Entry(101, "skill_boost", 1, "nothing")},
         "Using the placeholder skill icon to display the skill"},
        {"the second entry's skill",
         true,
         true,
         {Entry(101, "health", 3), Entry(101, "skill_boost", 1, "strike")},
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        GameObject* orb = document(c.icon, c.sprite).Instantiate();
        // Works on the object at once, without a routine, so the log can be read with no frame
        // stepped.
        animator->ApplySkillIcon(*Action({{"card_uid", 1}, {"targets", {101}}, {"status", c.status}}), *orb);
        if (c.report) {
            EXPECT_TRUE(log.Contains(c.report));
        } else {
            EXPECT_FALSE(log.Contains("placeholder")) << "the skill of the second entry is found";
        }
        engine::DestroyImmediate(orb);
    }
}

TEST_F(CombatAnimatorTest, CardFace_HitOfTheShownHealthDoesNotShakeAndADeathFadesTheFace) {
    Step();
    // A real card face replaces the double here, because the comparison with the health shown and
    // the fading of the face depend on it.
    auto data = std::make_shared<ServiceCombatCardMapData>(101, 101, 1);
    GameObject& card = *view->CreateCard(data);
    card.SetParent(view->CardsOnBoardContainer.get(), false);
    // The card is placed by its local position, so it is first attached to the container without
    // keeping its world position.
    card.transform().SetLocalPosition(BoardView::CardOnBoardPosition(0, true));
    // Entered by hand in the board's slot and under its uid; the routines find their target by uid
    // and would otherwise report it as missing.
    view->oppBoard[0] = &card;
    view->allCards[101] = &card;
    CardView& face = *card.GetComponent<CardView>();
    face.Health(9);
    // Sets the health shown in combat to 4, the same as the entry of the hit below, so nothing is
    // lost. The hit's value of 2 does not matter, since a health entry takes precedence.
    face.SetCombatStatus("health", 4, "");
    const Vector3 rest = card.transform().localPosition();
    const auto hit = Action({{"card_uid", 1},
                             {"targets", {101}},
                             {"value", 2},
                             {"status", {Entry(101, "health", 4)}},
                             {"block", {{{"card_uid", 101}, {"skill", "barrier"}, {"value", 2}}}}});
    const engine::RoutineHandle hitting = animator->StartCoroutine(animator->CardHitTween(hit, 101));
    // Checked before any step: the hit effect and the block are both created as the routine
    // starts, whether or not the card is going to shake.
    EXPECT_FALSE(ChildrenNamed(*card.parent(), "CardHit").empty()) << "the hit effect shows";
    EXPECT_FALSE(ChildrenNamed(*card.parent(), "Shield_Blocking").empty()) << "and the block";
    // Three frames are enough because there is no shake to wait for; the block's own time does not
    // hold up the hit.
    StepFrames(3);
    EXPECT_FALSE(hitting.IsRunning());
    EXPECT_EQ(card.transform().localPosition().y, rest.y) << "no shake";

    const auto death = Action({{"card_uid", 1}, {"targets", {101}}, {"status", {Entry(101, "health", 0)}}});
    Run(animator->StatusChange(death, 101));
    EXPECT_EQ(face.Status(), CardView::CardStatus::dead);
    // The fader on the card and the colour of the face are checked separately, as both have to end
    // fully transparent.
    EXPECT_FLOAT_EQ(card.GetComponent<Fader>()->alpha(), 0);
    EXPECT_FLOAT_EQ(face.Color().a, 0);
    const auto left = ChildrenNamed(*card.parent(), "CardDeath");
    ASSERT_EQ(left.size(), 1u);
    // The death effect takes the card's resting depth less 0.1, so the two do not share the same
    // z.
    EXPECT_NEAR(left[0]->transform().localPosition().z, rest.z - 0.1f, 1e-4f);
    // The death does not remove the card from the lookup, so later steps of the same turn can
    // still find it by its uid.
    EXPECT_EQ(view->GetObjectByUID(101), &card) << "the faded card stays until the end of the turn";
}

}  // namespace
}  // namespace boardtest
