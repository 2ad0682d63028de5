/*
 * Moves copies between an idle list and a list of those in use, and switches them off under a
 * holder or on without a parent as they go. `Initialize` must come first, since the other methods
 * need its holder and first copy.
 */
#include "game/shell/assets/pool_data.h"

#include "game/shell/transform_extensions.h"

namespace vq {

void PoolData::Initialize(const SceneObject& original, int anAmount) {
    holder = &SceneObject::Create(original.name + "_Pool");
    freeObjects.clear();
    inUseObjects.clear();
    CreateObject(original);
    source = lastClone;
    for (int i = 1; i < anAmount; ++i) CreateObject(*source);
    holder->SetActive(false);
}

void PoolData::CreateObject(const SceneObject& model) {
    lastClone = &Instantiate(model, holder);
    TransformExtensions::Reset(*lastClone);
    freeObjects.push_back(lastClone);
}

SceneObject* PoolData::GetObject() {
    if (freeObjects.empty() && allowNew) CreateObject(*source);
    // Runs only if no copy could be added, and refills the idle list for the lines below.
    if (freeObjects.empty() && forceReturn && !inUseObjects.empty()) ReturnObject(*inUseObjects.front());
    if (freeObjects.empty()) return nullptr;

    SceneObject& taken = *freeObjects.front();
    freeObjects.erase(freeObjects.begin());
    taken.SetParent(nullptr);
    taken.SetActive(true);
    inUseObjects.push_back(&taken);
    return &taken;
}

void PoolData::ReturnObject(SceneObject& obj) {
    std::erase(inUseObjects, &obj);
    TransformExtensions::ResetToParent(obj, holder);
    obj.SetActive(false);
    freeObjects.push_back(&obj);
}

void PoolData::Destroy() {
    // Null entries go first because the loop dereferences each one. Returned copies hang under the
    // holder again and go with it.
    std::erase(inUseObjects, nullptr);
    while (!inUseObjects.empty()) ReturnObject(*inUseObjects.back());
    vq::Destroy(holder);
}

}  // namespace vq
