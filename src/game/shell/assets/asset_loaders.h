#pragma once

#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/content/asset_reference.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace vq {

/// Holds a heavy asset only while it is enabled.
template <class T>
class ZyvAssetLoader : public Component {
public:
    AssetReference<T> controller;  ///< The asset, of whatever kind.
    COMPONENT(ZyvAssetLoader, controller);

    /// After each `OnLoad`.
    Event<const std::shared_ptr<T>&> OnCompleted;

protected:
    /// `val` is null when the load has failed.
    virtual void OnLoad(const std::shared_ptr<T>& val) = 0;
    virtual void OnRelease() = 0;

private:
    void OnEnable() override { op = StartRoutine(load()); }

    /// A load that is under way goes on, and the next enabling picks it up.
    void OnDisable() override {
        op.Stop();
        if (!controller.Loaded()) return;
        OnRelease();
        controller.Release();
    }

    Routine load() {
        if (!controller.IsRequested()) Log::Info("called load {}", Object().name);
        controller.BeginLoad();
        while (!controller.IsDone()) co_await NextFrame();
        const std::shared_ptr<T> asset = controller.Loaded();
        OnLoad(asset);
        OnCompleted.Raise(asset);
    }

    RoutineHandle op;  ///< The wait for the load.
};

/// Loads the controller of the animator on its object.
class AnimatorContLoader : public ZyvAssetLoader<AnimatorController> {
public:
    COMPONENT(AnimatorContLoader);

private:
    void OnLoad(const std::shared_ptr<AnimatorController>& val) override { Require<Animator>().SetController(val); }
    void OnRelease() override {
        if (auto* animator = GetComponent<Animator>()) animator->SetController(nullptr);
    }
};

/// Loads the mesh of the skinned renderer on its object.
class SkinnedMeshLoader : public ZyvAssetLoader<Mesh> {
public:
    COMPONENT(SkinnedMeshLoader);

private:
    void OnLoad(const std::shared_ptr<Mesh>& val) override { Require<SkinnedMeshRenderer>().mesh = val; }
    void OnRelease() override {
        if (auto* renderer = GetComponent<SkinnedMeshRenderer>()) renderer->mesh = nullptr;
    }
};

}  // namespace vq
