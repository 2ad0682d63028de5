#pragma once

#include "base/fields.h"

namespace vq {

/// The names under which the title sorts its items, packs, lootboxes or events.
struct Categories {
    std::string TitleKey;
    std::vector<std::string> List;
    RECORD(Categories, TitleKey, List);
};

}  // namespace vq
