#pragma once

#include "game/backend/ui/base_badge.h"

namespace vq {

/// How many events of its category are running. It shows nothing until the server has answered.
class EventsBadge : public BaseBadge {
public:
    std::string Category;  ///< Empty or "ALL" for every category.
    COMPONENT(EventsBadge, Category);

private:
    void OnEnable() override;
};

}  // namespace vq
