/*
 * Registers the multiplayer components with the engine in a single call.
 */
#include "engine/content/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/text_mesh.h"
#include "game/economy/appearance/anim_mat_loader.h"
#include "game/gameplay/animal/fly.h"
#include "game/gameplay/herds/ai_animal_input.h"
#include "game/multiplayer/pn_basic_chat.h"
#include "game/multiplayer/pn_connect.h"
#include "game/multiplayer/pn_horse.h"
#include "game/multiplayer/pn_scene_obj.h"
#include "game/multiplayer/pn_take_over.h"
#include "game/shell/registry/ggui.h"
#include "kits/animal/animal_event_listener.h"

namespace vq {

void RegisterMultiplayerTypes() {
    // A new component of this folder has to join this list. The component headers only
    // forward-declare several types they refer to, such as InputField, TextMesh and Fly, whose
    // full headers are included above.
    RegisterTypes<PnConnect, PnPlayer, PnHorse, PnBasicChat, ChatRules, PnSceneObj, PnPlatform, PnTakeOver,
                  PnOnlineButtons>();
}

}  // namespace vq
