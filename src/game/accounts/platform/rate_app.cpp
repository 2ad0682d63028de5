/*
 * Dresses a button as a randomly picked app and opens a store page when it is clicked.
 */
#include "game/accounts/platform/rate_app.h"

#include "base/text.h"
#include "engine/device/device.h"
#include "engine/math/random.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/shell/settings/zyv_pref_base.h"

namespace vq {

void RateApp::OnSceneStart() {
    if (proms.empty()) return;
    const CrossProm& chosen = *Random::Shared().Pick(proms);
    Require<Image>().SetSprite(chosen.s);
    // The caption is the last part of the path: "promos/puzzle" gives "puzzle".
    if (Text* caption = GetInChildren<Text>()) caption->SetLiteral(Split(chosen.assetPath, '/').back());
    appleid = chosen.id;
}

void RateApp::OnPointerClick(const UiPointer&) {
    if (!key.empty()) {
        ZyvPrefBase::SetInt(key, 1);
        ZyvPrefBase::Save();
    }
    const std::shared_ptr<StoreLinks> links = LoadAsset<StoreLinks>("config/store_links");
    // The id is appended as decimal digits, so `appPage` must end exactly where the id begins.
    Device::OpenUrl(isstore ? links->developerPage : links->appPage + std::to_string(appleid));
}

}  // namespace vq
