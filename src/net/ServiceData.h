#pragma once
// Base of the records filled from the server's JSON. A record fills itself in Map and may keep
// the node's raw text. C++ does not dispatch virtual calls from a base constructor, so each
// derived record's constructor from a node calls Map(json) itself:
//   explicit ServiceFooData(const JSONObjectPtr& json) { Map(json); }
//   void Map(const JSONObjectPtr& json) override { ServiceData::Map(json); id = JSONUtils::... }
#include <memory>
#include <optional>
#include <string>

#include "net/DataObject.h"
#include "net/JSONObject.h"

namespace VyxCore::Data {

class ServiceData : public DataObject {
  public:
    ServiceData() = default;
    // Runs the base Map only (a plain holder of the node's raw text).
    explicit ServiceData(const JSONObjectPtr& json) { ServiceData::Map(json); }
    virtual ~ServiceData() = default;

    // Keeps the node's text (print of the node) in RawData; nothing when json is absent.
    virtual void Map(const JSONObjectPtr& json);
    // The factory of the generic field read. Records read that way override it; the base
    // asserts and gives none.
    virtual std::shared_ptr<ServiceData> Create(const JSONObjectPtr& json);

    const std::optional<std::string>& RawData() const { return _rawData; }
    void SetRawData(std::optional<std::string> raw) { _rawData = std::move(raw); }

    // Nothing is garbage collected here: kept for its place in the reply flow.
    static void Collect();

  private:
    std::optional<std::string> _rawData;
};

}  // namespace VyxCore::Data
