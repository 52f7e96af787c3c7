/*
 * Turns the configured parameters into argument values and types and calls the matching method
 * through engine::MethodTable, on an object or as a static of a named class. Call takes its
 * signature from FunctionValueTypes, which in turn builds on FunctionParameters. Every list is
 * kept after its first use, so the parameters must be complete before then: later changes to them
 * do not reach the call.
 */
#include "core/SerializedFunctionCall.h"

#include "core/SLog.h"
#include "core/VyxDebug.h"

const engine::MethodArgs& SerializedFunctionCall::FunctionParameters() {
    if (!_functionParameters) {
        _functionParameters.emplace();
        for (const SerializedParameter& parameter : parameters)
            _functionParameters->push_back(parameter.Value());
    }
    return *_functionParameters;
}

const engine::MethodTypes& SerializedFunctionCall::FunctionParameterTypes() {
    if (!_functionParameterTypes) {
        _functionParameterTypes.emplace();
        for (SerializedParameter& parameter : parameters)
            _functionParameterTypes->push_back(parameter.ParamType());
    }
    return *_functionParameterTypes;
}

const engine::MethodTypes& SerializedFunctionCall::FunctionValueTypes() {
    if (!_functionValueTypes) {
        const engine::MethodArgs& values = FunctionParameters();
        _functionValueTypes.emplace();
        // The index serves both lists, which relies on parameters still having the length it had
        // when FunctionParameters first ran. An empty value has no run-time type, so the declared
        // one keeps its place in the signature.
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            _functionValueTypes->push_back(values[i].has_value() ? std::type_index(values[i].type())
                                                                 : parameters[i].ParamType());
        }
    }
    return *_functionValueTypes;
}

bool SerializedFunctionCall::Call(engine::MethodTarget callTarget, bool no_warn) {
    if (target) callTarget = engine::MethodTarget(target.get());
    const bool isStatic = IsStatic();
    // A static call drops every target, including the configured one that has just replaced the
    // caller's.
    if (isStatic) callTarget = {};
    const bool hasTarget = isStatic ? engine::MethodTable::HasClass(classNameForStatic) : bool(callTarget);
    VyxDebug::Assert(hasTarget, "An event must have a target");
    if (!hasTarget) return false;

    const engine::MethodTypes& types = FunctionValueTypes();
    const engine::MethodArgs& values = FunctionParameters();
    const bool called = isStatic ? engine::MethodTable::CallStatic(classNameForStatic, name, types, values)
                                 : engine::MethodTable::Call(callTarget, name, types, values);
    if (!called && !no_warn) {
        // no_warn silences only this message; the return value still reports that nothing was
        // called.
        std::string joined;
        for (const std::type_index& type : types) {
            if (!joined.empty()) joined += ",";
            joined += engine::MethodTable::TypeName(type);
        }
        const std::string on = isStatic ? classNameForStatic : callTarget.name;
        SLog::Default::Warn("No callbacks made for " + name + "(" + joined + ") on " + on);
    }
    return called;
}
