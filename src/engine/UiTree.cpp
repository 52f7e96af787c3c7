/*
 * Walks objects depth first and appends a line for each to one shared string, which both Print
 * overloads start empty. Widgets supply their own bracketed state through Describe, so the walk
 * knows no concrete widget type.
 */
#include "engine/UiTree.h"

#include <cstdio>

#include "engine/GameObject.h"
#include "engine/UiWidget.h"

namespace engine {

namespace {
void PrintObject(const GameObject& object, int level, bool includeInactive, std::string& out) {
    if (object.IsDestroying()) return;
    // Returning here drops the children too, which loses nothing: below an inactive object no
    // child is active in the hierarchy.
    if (!includeInactive && !object.activeInHierarchy()) return;
    out.append(static_cast<std::size_t>(level) * 2, ' ');
    out += object.name();
    if (!object.activeSelf()) out += " (inactive)";
    for (Widget* w : object.GetComponents<Widget>()) {
        out += " [" + w->Describe();
        if (!w->enabled()) out += " (component off)";
        out += "]";
    }
    out += "\n";
    for (GameObject* child : object.Children()) PrintObject(*child, level + 1, includeInactive, out);
}
}  // namespace

std::string UiTree::Print(bool includeInactive) {
    std::string out;
    for (GameObject* root : GameObject::AllRoots()) PrintObject(*root, 0, includeInactive, out);
    return out;
}

std::string UiTree::Print(const GameObject& root, bool includeInactive) {
    std::string out;
    PrintObject(root, 0, includeInactive, out);
    return out;
}

std::string UiTree::Quote(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out + "\"";
}

// 0.5 becomes "0.50". snprintf never writes past the buffer: a result over 31 characters is cut.
std::string UiTree::Number(float value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(value));
    return buf;
}

}  // namespace engine
