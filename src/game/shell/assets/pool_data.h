#pragma once

#include "engine/scene/component.h"

namespace vq {

/// Copies of one template that are handed out and taken back instead of being made and destroyed.
class PoolData {
public:
    bool allowNew = false;    ///< With none idle, make another.
    bool forceReturn = true;  ///< Failing that, take back the one handed out longest ago.

    Ref<SceneObject> holder;  ///< The switched-off parent of the idle copies.
    Ref<SceneObject> source;  ///< The first copy, and the model of the others.
    Ref<SceneObject> lastClone;
    std::vector<Ref<SceneObject>> freeObjects;   ///< Oldest first.
    std::vector<Ref<SceneObject>> inUseObjects;  ///< In the order in which they were handed out.

    /// Makes `anAmount` copies, and at least one.
    void Initialize(const SceneObject& original, int anAmount);
    /// An active top object, or null when the pool is exhausted.
    SceneObject* GetObject();
    void ReturnObject(SceneObject& obj);
    /// Destroys every copy, handed out or not.
    void Destroy();

private:
    void CreateObject(const SceneObject& model);
};

}  // namespace vq
