#pragma once

namespace vq {

/// Signs in as this device's player without the sign-in scene, and names a new one. Blocks until the service has
/// answered; a failure is only logged.
void QuickSignIn();

}  // namespace vq
