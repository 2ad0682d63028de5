#pragma once

#include <deque>
#include <mutex>
#include <unordered_map>

#include "server/cloud/call.h"

namespace vq::server {

/// The answers of writes, kept for a day by the request id that the client chose, so that a call sent again after
/// its answer was lost is answered alike and not carried out twice. An answer is kept only for the caller who got it.
/// At most the newest `most` are kept, so that what it holds, in memory (about 64 bytes each) and on disk, does not
/// follow how busy the day has been: a client sends a call again within seconds of losing its answer, and so many
/// answers last more than a minute at a thousand writes a second.
///
/// The rows lie in the order in which they were kept, so that keeping one adds to the end of the table, where an index
/// by request would put it on a page of its own in every commit. Which row holds a request's answer is looked up in
/// memory instead. That lookup is only a hint: an answer counts only if the transaction sees its row, so one whose call
/// was undone is never given. Only this service writes the table, and it looks up on the writer alone.
class KeptAnswers {
public:
    static constexpr size_t kMostKept = 100'000;

    explicit KeptAnswers(size_t most = kMostKept) : most_(most) {}

    /// What `call`'s caller was answered for `requestId` of that function, if it was.
    std::optional<Json> Find(Call& call, std::string_view path, std::string_view requestId) const;
    /// In the call's own transaction, so that the answer is kept exactly when what it says happened.
    void Keep(Call& call, std::string_view path, std::string_view requestId, const Json& answer) const;

private:
    /// The first 64 bits of a key, which is a digest: all that the lookup needs, since the row holds the whole key.
    using Hint = uint64_t;

    struct Kept {
        Date expires;
        Hint hint;
        int64_t row;
    };

    /// Reads the rows that earlier runs of the service kept, the first time that it is needed.
    void Load(Call& call) const;
    /// Lets go of what has expired by `now`, and of the oldest beyond `most_`.
    void Forget(Date now) const;

    const size_t most_;
    mutable std::mutex mutex_;
    mutable bool loaded_ = false;
    mutable std::unordered_map<Hint, int64_t> rows_;  ///< By key: the row that last kept an answer for it.
    mutable std::deque<Kept> byAge_;                  ///< As they were kept, the oldest first.
    mutable int64_t trimmedBelow_ = 0;                ///< The rows before this one have been deleted.
};

}  // namespace vq::server
