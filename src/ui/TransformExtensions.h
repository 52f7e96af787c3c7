#pragma once
// Small transform helpers shared by views: reset, the object's path from its root, the scale it
// has in the world, and a type looked up by name among the engine's component types.
#include <optional>
#include <string>

#include "engine/Transform.h"

class TransformExtensions {
  public:
    // Local position 0, rotation none, scale 1.
    static void Identity(engine::Transform& transform);
    // "/Root/Child/..." from the root down.
    static std::string GetPath(const engine::Transform& transform);
    // The same into the given text, emptied first.
    static void GetPath(const engine::Transform& transform, std::string& builder);
};

class TransformUtils {
  public:
    // The product of the local scales up to the root, axis by axis.
    static engine::Vector3 GetWorldScale(const engine::Transform& transform);
};

class InternalsHelper {
  public:
    // The engine's component type of that name (its registered name); none when there is none.
    static std::optional<std::string> GetRuntimeType(const std::string& fullName);
};
