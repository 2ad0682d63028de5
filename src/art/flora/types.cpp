/*
 * Passes the flora types to the content registry in one list, to which a new type has to be added.
 */
#include "art/flora/broadleaf.h"
#include "art/flora/conifer.h"
#include "art/flora/palm.h"
#include "art/flora/rock.h"
#include "art/flora/tuft.h"
#include "engine/content/registry.h"

namespace vq {

void RegisterFloraTypes() {
    using namespace art;
    RegisterTypes<Broadleaf, Conifer, Palm, Rock, RockArchMesh, PropMesh, TuftMesh, FoliageAtlas>();
}

}  // namespace vq
