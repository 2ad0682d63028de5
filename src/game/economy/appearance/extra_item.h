#pragma once

#include "engine/scene/component.h"

namespace vq {

/// A variant that a shop button tries on the animal. A button may carry several.
class ExtraItem : public Component {
public:
    int matindex = -1;     ///< -1 for none.
    int meshindex = -1;    ///< -1 for none.
    std::string matname;   ///< The material slot.
    std::string meshname;  ///< The mesh slot.
    COMPONENT(ExtraItem, matindex, meshindex, matname, meshname);

    /// Takes the material variant from the button's place among its siblings.
    void setfromindex() { matindex = Object().SiblingIndex(); }
    OPERATIONS(setfromindex);

    /// A colour has no `GItem`, and goes by this id in the catalogue.
    std::string ColorItemID() const { return matname + std::to_string(matindex); }
};

}  // namespace vq
