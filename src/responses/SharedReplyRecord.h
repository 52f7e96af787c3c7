#pragma once
// One record of a reply's node read once per reply: the manager that reads it first keeps it in
// the record memo, and a later reader of the same node (the typed reply after the managers) is
// given the same record while the manager holds it. Only for records replaced whole and never
// edited, so that sharing them is invisible.
#include <memory>
#include <typeinfo>

#include "net/JSONObject.h"
#include "net/JSONRecordMemo.h"

namespace shared_reply_record {

// The memo's kind for one record of T, apart from a list of T kept for the same node.
template <class T>
struct One {};

// T(node), or the record a reader of this node has already made while it lives; a none node
// gives T(node) each time.
template <class T>
std::shared_ptr<T> Read(const VyxCore::Data::JSONObjectPtr& node) {
    namespace memo = VyxCore::Data::JSONRecordMemo;
    if (!node) return std::make_shared<T>(node);
    if (auto kept = memo::Find(node, typeid(One<T>)); kept && kept->size() == 1)
        return std::static_pointer_cast<T>(std::move(kept->front()));
    auto record = std::make_shared<T>(node);
    memo::Keep(node, typeid(One<T>), {record});
    return record;
}

}  // namespace shared_reply_record
