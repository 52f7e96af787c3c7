#include "app/TapScript.h"

#include "engine/Ui.h"

TapScript::TapScript(std::vector<std::string> paths, Writer writer)
    : paths_(std::move(paths)), writer_(std::move(writer)) {}

void TapScript::Poll() {
    if (Done()) return;
    const std::string& path = paths_[next_];
    if (!engine::Ui::IsShown(path)) return;
    // A button that refuses the click now (its popup still showing) is tried again next frame.
    if (!engine::Ui::Click(path)) return;
    writer_("tap: " + path);
    ++next_;
}

bool TapScript::NextShown() const {
    return !Done() && engine::Ui::IsShown(paths_[next_]);
}
