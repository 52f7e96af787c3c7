#pragma once
// Base of components of which only one may exist. The first component of type T to wake becomes
// the instance (its OnAwake runs); a later one logs a warning and destroys itself at once. The
// record is cleared when the instance is destroyed. Derived classes put their wake-up work in
// OnAwake (not Awake), and an override of OnDestroy calls the base's.
#include <string>

#include "core/SLog.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace VyxCore {

template <class T>
class MonobehaviorSingletonBase : public engine::Component {
  public:
    // The live instance, or null (logged as an error) when none exists.
    static T* Instance() {
        T* live = instance().get();
        if (!live) SLog::Default::Error(TypeName() + ".Instance accessed before component was created.");
        return live;
    }
    static bool HasInstance() { return static_cast<bool>(instance()); }

    void Awake() override {
        auto& record = instance();
        if (!record) {
            record = engine::Handle<T>(static_cast<T*>(this));
            OnAwake();
        } else if (record.get() != this) {
            SLog::Default::Warn("Additional instance of type " + TypeName() +
                                "detected. Destroying newer instance.");
            engine::DestroyImmediate(this);
        }
    }

    void OnDestroy() override {
        auto& record = instance();
        if (record.get() == this) record.Reset();
    }

  protected:
    // Run when this component became the instance.
    virtual void OnAwake() {}

  private:
    static engine::Handle<T>& instance() {
        static engine::Handle<T> record;
        return record;
    }
    static std::string TypeName() { return logtext::TypeName(typeid(T)); }
};

}  // namespace VyxCore
