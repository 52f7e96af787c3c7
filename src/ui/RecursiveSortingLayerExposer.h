#pragma once
// Sets the sorting layer of a hierarchy of renderers (or of its own object only when not
// Recursive) and the sorting order of its root. The list of objects is taken when it is made, and
// again before a change when AutoUpdateTransformList is on and the hierarchy's size has changed.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

class RecursiveSortingLayerExposer : public engine::Component {
  public:
    enum class SortingLayerObjectType { mesh = 0, sprite = 1, renderer = 2, text = 3, unsupported = 4 };
    struct Listed {
        engine::Handle<engine::GameObject> object;
        SortingLayerObjectType type;
    };

    bool Recursive = true;
    bool AutoUpdateTransformList = false;

    const std::string& sortingLayerName() const { return layerName_; }
    void sortingLayerName(const std::string& name);
    int sortingOrder() const { return order_; }
    void sortingOrder(int order);
    const std::vector<Listed>& listed() const { return listed_; }

    void Awake() override;

  private:
    void Initialise();
    void InitialiseIfNeeded();
    void ApplyLayer();
    void ApplyOrder();

    std::string layerName_ = "Default";
    int order_ = 0;
    bool initialised_ = false;
    std::vector<Listed> listed_;
};
