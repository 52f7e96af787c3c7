/*
 * Shows a title logo, with or without island art, for a given time and then reports that the
 * tutorial may continue. SetIP chooses the art, and Show pops the view in and starts a coroutine
 * that calls Close after the duration.
 */
#include "tutorial/IPIntroView.h"

#include "assets/AudioManager.h"
#include "core/Managers.h"
#include "core/ScreenUtil.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "state/PlayerNeighbours.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialPop.h"
#include "tutorial/TutorialViewTemplates.h"

// Sprite names are built from ip: "abc" gives "title_abc_lg" and "family_abc". Without the island,
// the logo moves to the centre anchor.
void IPIntroView::SetIP(const std::string& ip, bool showIsland) {
    if (Logo) Logo->SetSpriteName("title_" + ip + "_lg");
    if (Island) {
        Island->gameObject().SetActive(showIsland);
        if (showIsland) Island->SetSpriteName("family_" + ip);
    }
    if (showIsland || !Logo || !_centerAnchor) return;
    Logo->gameObject().SetParent(_centerAnchor.get(), false);
    Logo->transform().SetLocalPosition({0, 0, 0});
}

// The duration counts from the start of the pop-in, so that animation uses up part of it.
void IPIntroView::Show(float duration) {
    transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    gameObject().SetActive(true);
    TutorialViewTemplates::DrawOnTop(gameObject());
    if (AudioManager* audio = Managers::Audio()) audio->PlaySound(kSound);
    TutorialPop::In(transform())->OnComplete([] { TutorialViewTemplates::ReportShown("IPIntro"); });
    StartCoroutine(CloseAfter(duration));
}

engine::Routine IPIntroView::CloseAfter(float seconds) {
    co_yield engine::WaitForSeconds(seconds);
    Close();
}

void IPIntroView::Close() {
    engine::Handle<IPIntroView> self(this);
    TutorialPop::Out(transform(), [self] {
        if (!self) return;
        engine::GameObject& object = self->gameObject();
        if (ITutorialEvents* tutorials = ITutorialEvents::Current())
            tutorials->EventTriggered("IPIntroShown");
        // Listeners run before this line and may destroy the object, so that is checked before
        // hiding it.
        if (!object.IsDestroyed()) object.SetActive(false);
    });
}
