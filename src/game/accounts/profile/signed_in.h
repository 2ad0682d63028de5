#pragma once

#include <string>

namespace vq {

/// The profile for which the feature modules act; empty when nobody is signed in.
std::string SignedInID();

/// Asked when an answer arrives, so that one that comes after a logout fills no cache.
inline bool IsSignedIn(const std::string& profileID) {
    return !profileID.empty() && profileID == SignedInID();
}

}  // namespace vq
