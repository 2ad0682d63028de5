#pragma once

#include "engine/scene/component.h"

namespace vq {

/// Runs routines for a module, which is no component and has no object of its own.
class CoroutineRunner : public Component {
public:
    COMPONENT(CoroutineRunner);

    RoutineHandle StartCoroutine(Routine coroutine) { return StartRoutine(std::move(coroutine)); }
    void StopAllCoroutines() { StopAllRoutines(); }
    void StopCoroutine(RoutineHandle coroutine) { coroutine.Stop(); }
};
using ICoroutineRunner = CoroutineRunner;

}  // namespace vq
