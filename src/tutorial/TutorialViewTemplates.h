#pragma once
// The templates of the tutorial's views and the sorting layers they draw on, registered once by the
// composition root.
namespace engine {
class GameObject;
}

namespace TutorialViewTemplates {
void Register();
// The object and everything under it on the "TutorialMessage" layer, its sprites in front of the
// screen's and the popups'.
void DrawOnTop(engine::GameObject& object);
// Tells a headless run that a tutorial view is now fully on screen ("TUTORIAL_VIEW_SHOWN").
void ReportShown(const char* name);
}  // namespace TutorialViewTemplates
