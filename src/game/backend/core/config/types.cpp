/*
 * Registers the concrete configuration assets, those with a `ResourcePath` of their own. The bases
 * they share, such as `IconsData` and `LinkedData`, are not listed.
 */
#include "engine/content/registry.h"
#include "engine/render/sprite.h"
#include "game/backend/core/config/common_prefabs.h"
#include "game/backend/core/config/icons_data.h"
#include "game/backend/core/config/linked_data.h"
#include "game/backend/core/config/tool_settings.h"

namespace vq {

void RegisterBackendConfigTypes() {
    RegisterTypes<LinkedPrefabData, LinkedScriptableData>();
    RegisterTypes<BackendData, ExamplesConfig, EditorData, BackendConfigData>();
    RegisterTypes<AvatarIcons, CurrencyIcons, ItemsIcons>();
    RegisterTypes<PopupPrefabs, CommonPrefabs>();
}

}  // namespace vq
