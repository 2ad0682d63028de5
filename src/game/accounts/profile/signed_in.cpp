/*
 * Answers from the profile module's cached login, which a logout empties.
 */
#include "game/accounts/profile/signed_in.h"

#include "game/accounts/profile/quob_profile_module.h"

namespace vq {

std::string SignedInID() {
    return QuobModule::Get<QuobProfileModule>().ProfileID();
}

}  // namespace vq
