#pragma once
// Common base of the JSON node and the server records. A node or record is held through a
// shared_ptr; the truth test asks whether it is there at all.
#include <memory>
#include <vector>

namespace VyxCore::Data {

class DataObject {
  public:
    // Present when it exists.
    static bool op_Implicit(const DataObject* o) { return o != nullptr; }
    template <class T>
    static bool op_Implicit(const std::shared_ptr<T>& o) {
        return o != nullptr;
    }

    // A new list of the same objects, in order.
    template <class T>
    static std::vector<std::shared_ptr<DataObject>> convertDataList(
        const std::vector<std::shared_ptr<T>>& list) {
        return std::vector<std::shared_ptr<DataObject>>(list.begin(), list.end());
    }

  protected:
    DataObject() = default;
    ~DataObject() = default;
    DataObject(const DataObject&) = default;
    DataObject& operator=(const DataObject&) = default;
};

}  // namespace VyxCore::Data
