#pragma once

#include "engine/scene/component.h"

namespace vq {

/// A card that a desktop service lays over the game, where a phone would show a screen of its own.
class DeviceCard : public Component {
public:
    std::string link;  ///< The page that `Accept` opens; empty for none.
    COMPONENT(DeviceCard, link);

    /// `closed` runs when the card has gone, with whether it was accepted. The card outlasts scene loads.
    static DeviceCard& Show(std::string_view templatePath, std::function<void(bool)> closed);

    void Accept();
    void Close() { Finish(false); }
    OPERATIONS(Accept, Close);

private:
    void Finish(bool accepted);

    std::function<void(bool)> closed_;
};

}  // namespace vq
