/*
 * Refuses a clan icon table in which one list holds an id twice, and serves colour lookups by
 * index and the removal of icons by id.
 */
#include "game/community/clans/clan_icons.h"

#include <set>

#include "base/error.h"

namespace vq {

void ClanIcons::Initialize() {
    for (const std::vector<IconData>* rows : {&AllSprites, &Backgrounds, &Foregrounds, &Emblems}) {
        // The set starts empty for each list, so two different lists may share an id.
        std::set<std::string_view> seen;
        for (const IconData& row : *rows) {
            if (!seen.insert(row.ID).second) throw InputError("a list of clan icons has '{}' twice", row.ID);
        }
    }
}

Color ClanIcons::GetColorByIndex(int index) const {
    return index >= 0 && index < std::ssize(ColorsToSet) ? ColorsToSet[index] : Color{1, 1, 1, 1};
}

void ClanIcons::Remove(std::vector<IconData>& rows, std::string_view id) {
    // An empty id removes nothing.
    if (!id.empty()) std::erase_if(rows, [&](const IconData& row) { return row.ID == id; });
}

}  // namespace vq
