#pragma once
// A facility's state that lives as long as its engine: one component of type T on a persistent
// object of its own, made on first use. A new engine gets a new one (the old reads as gone).
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace engine {

template <class T>
class PersistentSingleton {
  public:
    // The one of the running engine, or null when none was made.
    static T* Find() { return handle().get(); }
    static T& Get(const char* objectName) {
        auto& held = handle();
        if (!held) {
            GameObject& object = GameObject::Create(objectName);
            DontDestroyOnLoad(&object);
            held = Handle<T>(&object.AddComponent<T>());
        }
        return *held;
    }

  private:
    static Handle<T>& handle() {
        static Handle<T> held;
        return held;
    }
};

}  // namespace engine
