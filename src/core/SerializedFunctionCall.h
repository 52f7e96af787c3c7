#pragma once
// A method call configured as data: a target object (or a class, for a static method), a method
// name and typed arguments, called through the engine's method table (engine/MethodTable.h).
#include <optional>
#include <string>
#include <vector>

#include "core/SerializedParameter.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/MethodTable.h"

class SerializedFunctionCall {
  public:
    // When set, it takes the place of the target given to Call.
    engine::Handle<engine::GameObject> target;
    // When not empty, the class whose static method is called.
    std::string classNameForStatic;
    std::string name;
    std::vector<SerializedParameter> parameters;

    bool IsStatic() const { return !classNameForStatic.empty(); }
    // Each list is made on first use and kept.
    const engine::MethodArgs& FunctionParameters();
    const engine::MethodTypes& FunctionParameterTypes();
    // The run-time type of each value, or its declared type when it has none.
    const engine::MethodTypes& FunctionValueTypes();

    // Calls every component of an engine object (or the target itself, or the static method) that
    // has a method of this name and exactly these parameter types; without one it warns unless
    // no_warn. Returns whether a method was called.
    bool Call(engine::MethodTarget callTarget = {}, bool no_warn = false);

  private:
    std::optional<engine::MethodArgs> _functionParameters;
    std::optional<engine::MethodTypes> _functionParameterTypes;
    std::optional<engine::MethodTypes> _functionValueTypes;
};
