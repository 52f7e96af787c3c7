#pragma once
// The live object tree as indented text, two spaces a level, in hierarchy order (the active scene's
// roots, then the persistent scene's). One line an object: its name, "(inactive)" when its own
// active flag is off, then each widget's state in brackets, "(component off)" added when the
// widget component is disabled:
//   Popup
//     Title [Label "Connection lost"]
//     Retry [Button]
//       Text [Label "Retry"]
//     Bar [ProgressBar 0.50]
//     Later (inactive) [Button disabled]
// Line breaks in texts print as "\n".
#include <string>

namespace engine {

class GameObject;

class UiTree {
  public:
    static std::string Print(bool includeInactive = true);
    static std::string Print(const GameObject& root, bool includeInactive = true);

    // For widgets' Describe: a text in double quotes with line breaks escaped, and a value with
    // two decimals.
    static std::string Quote(const std::string& text);
    static std::string Number(float value);
};

}  // namespace engine
