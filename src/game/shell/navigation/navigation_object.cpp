#include "game/shell/navigation/navigation_object.h"

#include "game/shell/navigation/navigation_manager.h"

namespace vq {

void NavigationObject::Animate() {
    if (NavigationObject* back = NavigationManager::backbtn; back && back != this) {
        if (enableback) {
            back->Animate();
        } else {
            back->Fade();
        }
    }
    Object().SetActive(true);
}

void NavigationObject::Fade() {
    Object().SetActive(false);
}

}  // namespace vq
