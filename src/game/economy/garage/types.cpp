/*
 * Registers the garage's components in one call; the nested record `GPart::Alternative` is not in
 * the list.
 */
#include "engine/content/registry.h"
#include "game/economy/garage/g_part.h"
#include "game/economy/garage/mat_color_control.h"
#include "game/economy/garage/starter_cam.h"
#include "game/economy/garage/starting_purse.h"

namespace vq {

void RegisterGarageTypes() {
    RegisterTypes<MatColor, MatColorControl, MatColorButton, ProbeSetter, GPart, GPartSelector, StarterCam,
                  StartingPurse>();
}

}  // namespace vq
