/*
 * Passes flight and glide changes on to the scene's camera, skipping it where there is none, and
 * shows the "updown" controls during flight.
 */
#include "game/gameplay/animal/rider_view.h"

#include "game/shell/cameras/cam_cont.h"
#include "game/shell/navigation/navigation_manager.h"

namespace vq {

void RiderView::ShowFlight(bool flying) {
    if (CamCont::instance) CamCont::instance->setflymode(flying);
    NavigationManager::SetActive("updown", flying);
}

void RiderView::ShowGlide(bool gliding) {
    if (CamCont::instance) CamCont::instance->setglidemode(gliding);
}

}  // namespace vq
