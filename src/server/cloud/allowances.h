#pragma once

#include "protocol/conditions.h"
#include "server/cloud/call.h"

namespace vq::server {

/// Remembers how far the player's clock is ahead of UTC, in milliseconds, clamped to 14 hours either way, for the
/// periods that start from now on. It writes only when the zone has changed.
void NoteZoneOffset(Call& call, int offset);
/// The zone that `Call::profile` last sent; none is UTC.
Duration ZoneOffset(const Call& call);

/// At most `limit` of one thing per period of the player's calendar: a day, week (from Monday), month or year that
/// ends at the player's midnight, or all time. A period's end is fixed when it begins, and each begins after the last
/// ended on the player's calendar, so that changing zones gains nothing. What is used counts in the call's
/// transaction, so calls at once cannot pass the limit together.
///
/// `kind` names the feature and whatever it counts within ("store/items"), and `key` the thing ("horn1").
class Allowance {
public:
    Allowance(Call& call, std::string kind, std::string key, DatePeriod period, int limit);

    int Limit() const { return limit_; }
    int Used() const { return used_; }
    int Left() const { return std::max(limit_ - used_, 0); }
    /// The end of the current period.
    Date Ends() const { return ends_; }

    bool Allows(int count = 1) const { return used_ + count <= limit_; }
    /// Counts `count` more, which the caller has made sure are allowed.
    void Use(int count = 1);
    /// Forgets what was used.
    void Revoke();

private:
    Call& call_;
    std::string kind_;
    std::string key_;
    int limit_;
    int used_ = 0;
    Date ends_;
    Date localEnd_;  ///< What the player's calendar reads at `ends_`.
};

}  // namespace vq::server
