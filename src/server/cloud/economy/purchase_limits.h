#pragma once

#include "server/cloud/economy/shelves.h"

namespace vq::server {

/// Remembers how far the player's clock is ahead of UTC, in milliseconds, for the periods that start from now on.
void NoteZoneOffset(Call& call, int offset);

/// How often `Call::profile` has bought one limited store item in the current period. A period follows the player's
/// own calendar, and its end is fixed by its first purchase.
class PurchaseLimit {
public:
    PurchaseLimit(Call& call, std::string_view storeID, const ShelfItem& item);

    StoreLimitationInfo Info() const;
    /// Refuses when nothing is left.
    void RequireLeft() const;
    void CountPurchase();
    void Revoke();

private:
    Call& call_;
    std::string storeID_;
    const ShelfItem& item_;
    int bought_ = 0;
    Date ends_;
    Date localEnd_;  ///< What the player's calendar reads at `ends_`.
};

}  // namespace vq::server
