#pragma once

#include "engine/device/device.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

namespace vq {

/// Added by code to each of a row of buttons, so that one handler learns which was clicked.
class OnClickEvent : public Component, public ClickHandler {
public:
    COMPONENT(OnClickEvent);

    /// With the clicked object.
    Event<SceneObject&> sendit;

private:
    void OnPointerClick(const UiPointer&) override { sendit.Raise(Object()); }
};

/// Opens a web address when clicked.
class OpenURL : public Component, public ClickHandler {
public:
    std::string url;
    COMPONENT(OpenURL, url);

private:
    void OnPointerClick(const UiPointer&) override { Device::OpenUrl(url); }
};

}  // namespace vq
