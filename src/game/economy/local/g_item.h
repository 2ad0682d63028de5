#pragma once

#include "engine/scene/component.h"

namespace vq {

/// An entry of a scene's own catalogue: an animal to choose, a model to paint, or what a shop button sells.
class GItem : public Component {
public:
    /// A figure that can be upgraded.
    struct Values {
        std::string key;
        float value = 0;      ///< At level 0.
        float upgrade = 0;    ///< Multiplied by 10 when the entry is created.
        int level = 0;        ///< Kept in the plain preferences.
        float levelrate = 0;  ///< Added for each level.
        int maxlevel = 2;
        RECORD(Values, key, value, upgrade, level, levelrate, maxlevel);

        /// The figure at its level.
        float getvale() const { return value + levelrate * float(level); }
        void load(const std::string& prefix);
        void save(const std::string& prefix) const;
    };

    std::string ia;     ///< The id of the item or model.
    std::string title;  ///< Also the prefix of the stored levels.
    std::string desc;
    std::string special;
    std::string storeid;
    int price = -1;  ///< -1 for none.
    int multiplier = 1;
    int maxcount = 1;
    int currcount = 0;
    float speed = 0;
    std::vector<Values> values;
    COMPONENT(GItem, ia, title, desc, special, storeid, price, multiplier, maxcount, currcount, speed, values);

    /// 0 when it has no such value.
    float GetVal(std::string_view key) const;

private:
    void OnCreate() override;
};

}  // namespace vq
