#pragma once

#include "engine/scene/component.h"

namespace vq {

/// Fills a list with one view for each element. Views are kept, and reused by the next fill.
class BaseScroller : public Component {
public:
    Ref<SceneObject> Root;
    COMPONENT(BaseScroller, Root);

    /// For each view of a fill, old or new, with its index.
    Event<SceneObject&, int> OnSpawn;
    std::vector<Ref<SceneObject>> AllItems;

    void SpawnItems(const Ref<SceneObject>& viewTemplate, int count);
    /// Hides every view.
    void Clear();
    /// Shows the first `newCount` views, making those that are missing.
    void Resize(int newCount);

protected:
    virtual void OnItemSpawn(SceneObject& item, int index) { OnSpawn.Raise(item, index); }

private:
    Ref<SceneObject> ItemPrefab;
};

}  // namespace vq
