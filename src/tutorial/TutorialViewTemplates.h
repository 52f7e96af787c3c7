#pragma once
// The templates of the tutorial's views and the sorting layers they draw on, registered once by the
// composition root.
namespace TutorialViewTemplates {
void Register();
}  // namespace TutorialViewTemplates
