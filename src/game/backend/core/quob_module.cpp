#include "game/backend/core/quob_module.h"

#include "game/backend/core/coroutine_runner.h"

namespace vq {
namespace {

constexpr const char* kCoroutineRunnerTitle = "[QuobCorotineRunner]";

/// Never destroyed: at exit, what the modules hold on to may be gone before them.
auto& modules = *new std::vector<std::unique_ptr<QuobModule>>();
Tracked& generation = *new Tracked();

}  // namespace

void QuobModule::NewLoginGeneration() {
    generation.EndLifetime();
}

Lifetime QuobModule::LoginGeneration() {
    return generation.GetLifetime();
}

void QuobModule::LogoutProcces() {
    NewLoginGeneration();
    // By index, since a module may ask for another while it clears up.
    for (size_t i = 0; i < modules.size(); ++i) modules[i]->OnLogout();
}

CoroutineRunner& QuobModule::CoroutineRunner() {
    if (!runner_) {
        SceneObject& object = SceneObject::Create(kCoroutineRunnerTitle);
        object.KeepAcrossScenes();
        runner_ = &object.AddComponent<vq::CoroutineRunner>();
    }
    return *runner_;
}

QuobModule& QuobModule::Register(std::unique_ptr<QuobModule> module) {
    module->Init();
    return *modules.emplace_back(std::move(module));
}

}  // namespace vq
