#pragma once

#include "engine/render/lod_group.h"

namespace vq {

/// Writes into the text beside it which level of a group the main camera sees, and how tall the group looks.
class LodReadout : public Component {
public:
    Ref<LodGroup> group;
    COMPONENT(LodReadout, group);

private:
    void OnAfterFrame() override;
};

}  // namespace vq
