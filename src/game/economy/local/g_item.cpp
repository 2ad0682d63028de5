/*
 * Reads and writes the levels of an entry's figures in the plain preferences and looks figures up
 * by key. The title and key are joined directly: "Cat" and "speed" give "Catspeed".
 */
#include "game/economy/local/g_item.h"

#include "engine/device/preferences.h"

namespace vq {

void GItem::Values::load(const std::string& prefix) {
    level = Preferences::Plain().GetInt(prefix + key);
}

void GItem::Values::save(const std::string& prefix) const {
    Preferences::Plain().SetInt(prefix + key, level);
    Preferences::Plain().Save();
}

void GItem::OnCreate() {
    for (Values& entry : values) {
        entry.load(title);
        entry.upgrade *= 10;
    }
}

float GItem::GetVal(std::string_view key) const {
    const auto found = std::ranges::find(values, key, &Values::key);
    // With value 5, levelrate 2 and level 3 this gives 11.
    return found == values.end() ? 0 : found->getvale();
}

}  // namespace vq
