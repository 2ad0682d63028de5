/*
 * Builds a card from a template and reports once how it was closed, by `Accept` or `Close`.
 */
#include "services/device/desktop/device_card.h"

#include "engine/content/templates.h"
#include "engine/device/device.h"

namespace vq {

DeviceCard& DeviceCard::Show(std::string_view templatePath, std::function<void(bool)> closed) {
    SceneObject& object = Instantiate(LoadTemplate(templatePath));
    object.KeepAcrossScenes();
    auto& card = object.Require<DeviceCard>();
    card.closed_ = std::move(closed);
    return card;
}

void DeviceCard::Accept() {
    if (!link.empty()) Device::OpenUrl(link);
    Finish(true);
}

void DeviceCard::Finish(bool accepted) {
    Object().SetActive(false);
    Destroy(&Object());
    // Emptied before the call, so a second click, or a callback that closes the card again,
    // reports nothing.
    if (const auto closed = std::exchange(closed_, {})) closed(accepted);
}

}  // namespace vq
