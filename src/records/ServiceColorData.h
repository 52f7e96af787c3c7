#pragma once
// A colour given as four floats, 0 to 1 each; opaque unless "a" says otherwise. Read by the
// general serializer inside announcements and login bonus records.
#include "engine/UiColor.h"
#include "net/JsonConverter.h"

class ServiceColorData {
  public:
    float Red = 0;
    float Green = 0;
    float Blue = 0;
    float Alpha = 1;

    engine::Color Color() const { return engine::Color(Red, Green, Blue, Alpha); }

    QUOBBLY_JSON_FIELDS(ServiceColorData, (Red, "r"), (Green, "g"), (Blue, "b"), (Alpha, "a"))
};
