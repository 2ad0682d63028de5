#pragma once

#include "engine/content/asset.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

namespace vq {

/// One of the maker's other apps. The asset's own name is its caption.
struct CrossProm : Asset {
    std::shared_ptr<Sprite> s;  ///< Its picture.
    int id = 0;                 ///< In the app store.
    RECORD(CrossProm, s, id);
};

/// The addresses of the store that the game is published in.
struct StoreLinks : Asset {
    std::string appPage;  ///< An app's id is added to it.
    std::string developerPage;
    RECORD(StoreLinks, appPage, developerPage);
};

/// A button that shows one of the maker's apps, picked at random, and leads to it in the store.
class RateApp : public Component, public ClickHandler {
public:
    std::vector<std::shared_ptr<CrossProm>> proms;  ///< With none, the button stays as it was authored.
    std::string key;                                ///< An encrypted preference that a press sets to 1; may be empty.
    bool isstore = false;                           ///< Leads to the maker's page instead.
    int appleid = 0;                                ///< The id of the app that it leads to.
    COMPONENT(RateApp, proms, key, isstore, appleid);

private:
    void OnSceneStart() override;
    void OnPointerClick(const UiPointer&) override;
};

}  // namespace vq
