/*
 * A preloading list of avatar states that fixes only the item type and preload distance.
 */
#pragma once

#include "game/backend/ui/lists/preload_scroller.h"
#include "protocol/accounts/avatars.h"

namespace vq {

class AvatarListScroller : public PreloadScroller<QuobAvatarState> {
public:
    COMPONENT(AvatarListScroller);
    float DeltaToPreload() const override { return 0.7f; }
};

}  // namespace vq
