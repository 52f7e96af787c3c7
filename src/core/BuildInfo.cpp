#include "core/BuildInfo.h"

#include "core/AppInfo.h"
#include "engine/Application.h"
#include "engine/GameObject.h"

engine::Handle<BuildInfo>& BuildInfo::_Instance() {
    static engine::Handle<BuildInfo> instance;
    return instance;
}

std::string BuildInfo::shortStamp() {
    const AppInfo::BuildData manifest = AppInfo::BuildManifest();
    std::string stamp = engine::Application::version();
    stamp += " rev ";
    stamp += manifest.Revision.empty() ? "LOCAL" : manifest.Revision;
    stamp += " " + manifest.BuildDate + " ";
    stamp += manifest.Branch.find("Release") != std::string::npos ? "RC" : "DEV";
    return stamp;
}

void BuildInfo::Awake() {
    engine::DontDestroyOnLoad(&gameObject());
    auto& instance = _Instance();
    if (instance && instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance = engine::Handle<BuildInfo>(this);
}

void BuildInfo::Start() {
    if (IsDestroying()) return;
    StartCoroutine(ShowStamp());
}

engine::Routine BuildInfo::ShowStamp() {
    co_yield nullptr;
    if (AppInfo::DevMode()) {
        shortLabel = shortStamp();
    } else {
        gameObject().SetActive(false);
    }
}
