/*
 * Hashes and checks passwords with libsodium, each run holding one of four locks until it returns.
 */
#include "server/cloud/accounts/password_hash.h"

#include <sodium.h>

#include <array>
#include <atomic>
#include <mutex>
#include <new>

#include "base/error.h"

namespace vq::server {
namespace {

/// Each hash takes 64 MB, so only a few may run at once.
std::unique_lock<std::mutex> TakeTurn() {
    static std::array<std::mutex, 4> lanes;
    static std::atomic<size_t> next;
    VQ_ASSERT(sodium_init() >= 0);
    // Callers take the lanes in rotation and wait if theirs is busy, which caps the memory at 4
    // times 64 MB, or 256 MB.
    return std::unique_lock(lanes[next++ % lanes.size()]);
}

}  // namespace

std::string HashPassword(std::string_view password) {
    const auto turn = TakeTurn();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0) {
        // The library fails here when it cannot get the memory that the hash needs.
        throw std::bad_alloc();
    }
    return hash;
}

bool PasswordMatches(std::string_view password, const std::string& hash) {
    const auto turn = TakeTurn();
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace vq::server
