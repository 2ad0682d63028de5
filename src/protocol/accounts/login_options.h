#pragma once

namespace vq {

/// Whether the catalogue comes with the post-login answer, or is read after it.
enum class LoadCatalogItems { SINGLE_CALL, SEPARATE_CALL };

/// What makes a player new: that this login made the account, or that the profile has not been welcomed and named
/// yet. The second survives a first login that broke off half-way.
enum class NewlyCreatedCheck { BACKEND_PROPERTY, PROFILE_DATA_PROPERTY };

}  // namespace vq
