// Accounts with an e-mail address or a user name: registration, login and recovery.

#include "base/crypto.h"
#include "server/cloud/accounts/display_names.h"
#include "server/cloud/accounts/login.h"
#include "server/cloud/accounts/login_throttle.h"
#include "server/cloud/accounts/password_hash.h"
#include "server/cloud/accounts/profiles.h"
#include "server/cloud/accounts/tickets.h"
#include "server/cloud/feature.h"

namespace vq::server {
namespace {

constexpr std::chrono::minutes kRecoveryLifetime{60};
constexpr std::chrono::minutes kTimeBetweenMails{1};

/// A password that has been found right.
struct Checked {
    std::string profile;
    // The stored hash that the password matched, kept so that LogInChecked can see whether it is
    // still the current one.
    std::string hash;
    CombinedInfoRequest wanted;
    std::string login;  ///< What the player logged in with, for the refusal.
    RECORD(Checked, profile, hash, wanted, login);
};

/// `login` is what the player logged in with: "e-mail" or "name".
[[noreturn]] void RefuseWrongLogin(std::string_view login) {
    Refuse(ServiceCode::InvalidCredentials, fmt::format("The {} or the password is wrong", login));
}

void RequireEmail(std::string_view email) {
    const std::vector<std::string_view> halves = Split(email, '@');
    // Control characters and spaces are out, which also keeps line breaks from reaching the "To:"
    // header that SendRecoveryMail writes. Bytes of 128 and more fail whether char is signed or
    // not.
    const bool plain = std::ranges::all_of(email, [](char symbol) { return symbol > ' ' && symbol < 127; });
    if (email.size() > 254 || !plain || halves.size() != 2 || halves[0].empty() || Split(halves[1], '.').size() < 2)
        Refuse(ServiceCode::InvalidParams, "That is not an e-mail address");
}

void RequireUsername(std::string_view name) {
    // The symbol is unsigned because std::isalnum is undefined for negative values, which bytes
    // beyond ASCII would be as plain char.
    const bool plain =
        std::ranges::all_of(name, [](unsigned char symbol) { return std::isalnum(symbol) || symbol == '_'; });
    if (name.size() < 3 || name.size() > 20 || !plain)
        Refuse(ServiceCode::InvalidParams, "A user name has 3 to 20 letters and digits");
}

std::string HashNewPassword(std::string_view password) {
    // The limits count bytes, so an accented letter in UTF-8 counts as two. They are tested before
    // the hash, which is the costly part.
    if (password.size() < 6 || password.size() > 100)
        Refuse(ServiceCode::InvalidParams, "A password has 6 to 100 characters");
    return HashPassword(password);
}

std::optional<std::string> OwnerOfEmail(Call& call, std::string_view email) {
    return call.db.One<std::string>("SELECT profile FROM passwords WHERE email = ?", email);
}

std::optional<std::string> OwnerOfUsername(Call& call, std::string_view name) {
    return call.db.One<std::string>("SELECT profile FROM passwords WHERE username = ?", name);
}

std::optional<std::string> HashOf(Call& call, std::string_view profile) {
    return call.db.One<std::string>("SELECT hash FROM passwords WHERE profile = ?", profile);
}

/// Returns the request with the password's hash in its place.
RegisterUserRequest PrepareRegistration(Call&, const RegisterUserRequest& request) {
    if (!request.Username.empty()) RequireUsername(request.Username);
    // At least one of the two names is needed: with a user name the address may be empty, but
    // without one an empty address is tested and refused.
    if (!request.Email.empty() || request.Username.empty()) RequireEmail(request.Email);
    return {request.Email, request.Username, HashNewPassword(request.Password), request.DisplayName};
}

// Runs as the write step, after the slow hashing. The names are looked up here and not in
// PrepareRegistration, so that one taken in the meantime is still noticed.
RegisterUserResult Register(Call& call, const RegisterUserRequest& hashed) {
    if (OwnerOfEmail(call, hashed.Email))
        Refuse(ServiceCode::EmailNotAvailable, "That e-mail address has an account already");
    if (OwnerOfUsername(call, hashed.Username)) Refuse(ServiceCode::UsernameNotAvailable, "That user name is taken");
    // Comes after both refusals, so that a taken name does not count against the address's
    // allowance of new accounts.
    const std::string profile = CreateProfile(call);
    // Empty names become NULL because a UNIQUE column takes any number of NULLs but only one empty
    // string. The profile must exist first, as this row refers to it.
    call.db.Execute(
        "INSERT INTO passwords (profile, email, username, hash) VALUES (?, nullif(?, ''), nullif(?, ''), ?)", profile,
        hashed.Email, hashed.Username, hashed.Password);
    if (!hashed.DisplayName.empty()) SetDisplayName(call, profile, hashed.DisplayName);
    return {profile, IssueTicket(call, profile)};
}

// The shared read step of both logins. The throttle is asked first, then the password is hashed
// and compared, and only a match clears the count. The result goes to LogInChecked. `profile` is
// empty when the name has no account, and `named` then stands in for it in the guesser's key.
Checked Check(Call& call, const std::optional<std::string>& profile, const PasswordLoginRequest& request,
              std::string_view login, std::string_view named) {
    // Counted for the address and the account together, so that a stranger's guesses slow the stranger, and not the
    // owner; and for a name with no account alike, so that it cannot be told from one with an account.
    const auto& throttle = call.Get<LoginThrottle>();
    const std::string guesser = call.address + '\n' + profile.value_or(std::string(named));
    // Try also counts this attempt. The first five go ahead, and the fifth sets a wait of 2
    // seconds; a sixth within that time is refused before any hashing, and one after it sets 4
    // seconds.
    if (const Duration early = throttle.Try(guesser, call.now); early > Duration()) {
        // Rounded up, so that a remaining 1.2 seconds is told as 2 and the player who waits that
        // long is not early again.
        Refuse(ServiceCode::TooManyAttempts, fmt::format("Too many tries. Please wait {} seconds",
                                                         std::chrono::ceil<std::chrono::seconds>(early).count()));
    }
    // A name with no account costs the same hash as a wrong password, so that the time taken tells nothing.
    static const std::string kNobodysHash = HashPassword(ToHex(RandomBytes(16)));
    // The profile came from the same table, where the hash is NOT NULL, so a found profile has a
    // value here.
    const std::string hash = profile ? HashOf(call, *profile).value() : kNobodysHash;
    // The comparison must stay on the left: with the test for a profile first, a name with no
    // account would skip the hashing and answer sooner.
    if (!PasswordMatches(request.Password, hash) || !profile) RefuseWrongLogin(login);
    throttle.Forgive(guesser);
    return {*profile, hash, request.InfoRequestParameters, std::string(login)};
}

Checked CheckByEmail(Call& call, const PasswordLoginRequest& request) {
    return Check(call, OwnerOfEmail(call, request.Email), request, "e-mail", request.Email);
}

Checked CheckByUsername(Call& call, const PasswordLoginRequest& request) {
    return Check(call, OwnerOfUsername(call, request.Username), request, "name", request.Username);
}

LoginResult LogInChecked(Call& call, const Checked& checked) {
    // The password may have been reset, or the account deleted, while it was being checked.
    if (HashOf(call, checked.profile) != checked.hash) RefuseWrongLogin(checked.login);
    // Even a reset to the same password leads to a refusal above, as a new hash has a new salt. A
    // deleted account has no hash, which differs from any string.
    return LogIn(call, checked.profile, checked.wanted);
}

// One file for each profile, so a newer mail replaces the older one, whose code no longer works by
// then.
Path MailFile(Call& call, const std::string& profile) {
    return call.features.DataFolder() / "outbox" / (profile + ".eml");
}

void SendRecoveryMail(Call& call, const AccountRecoveryRequest& request) {
    RequireEmail(request.Email);
    const auto profile = OwnerOfEmail(call, request.Email);
    if (!profile) Refuse(ServiceCode::AccountNotFound, "No account has that e-mail address");

    // Sixteen random bytes, written as 32 hex digits. The code itself goes only into the mail; the
    // database gets its fingerprint.
    const std::string code = ToHex(RandomBytes(16));
    // The time limit is part of the UPDATE, so a refused request changes no row and leaves the
    // earlier code working. With a mail sent at 12:00:00, a request at 12:00:30 looks for one sent
    // by 11:59:30 and is refused. The column's default of 0 lets the first request through.
    if (!call.db.Execute(
            "UPDATE passwords SET recovery = ?, recovery_sent = ? WHERE profile = ? AND recovery_sent <= ?",
            Fingerprint(code), call.now, *profile, call.now - kTimeBetweenMails)) {
        Refuse(ServiceCode::TooManyAttempts, "A mail is on its way already");
    }
    try {
        ReplaceFile(MailFile(call, *profile),
                    fmt::format("To: {}\r\nSubject: Your Vosqueth password\r\n\r\n"
                                "This code sets a new password, once, within {} minutes:\r\n{}\r\n",
                                request.Email, kRecoveryLifetime.count(), code));
    } catch (const InputError& error) {
        throw StorageError(error.what());
    }
}

// Finds the account by the code's fingerprint. A code sent exactly 60 minutes ago is already too
// old, and one that was used or replaced is no longer in the table.
std::string OwnerOfRecoveryCode(Call& call, std::string_view code) {
    const auto profile =
        call.db.One<std::string>("SELECT profile FROM passwords WHERE recovery = ? AND recovery_sent > ?",
                                 Fingerprint(code), call.now - kRecoveryLifetime);
    if (!profile) Refuse(ServiceCode::InvalidCredentials, "That code is wrong, used or too old");
    return *profile;
}

/// Returns the request with the password's hash in its place.
ResetPasswordRequest PrepareReset(Call& call, const ResetPasswordRequest& request) {
    // Called for its refusal alone, so that a wrong code does not cost a hash.
    OwnerOfRecoveryCode(call, request.Code);
    return {request.Code, HashNewPassword(request.Password)};
}

void Reset(Call& call, const ResetPasswordRequest& hashed) {
    // Looked up again because the code may have been used or replaced during the hashing. Of two
    // resets with one code, the second finds nothing.
    const std::string profile = OwnerOfRecoveryCode(call, hashed.Code);
    // Clearing the code in the same statement as the new hash is what makes it work only once.
    call.db.Execute("UPDATE passwords SET hash = ?, recovery = NULL WHERE profile = ?", hashed.Password, profile);
    EndTickets(call, profile);
    // The throttle's keys end in the profile's id when the account exists, so the id finds its
    // guessers at whatever address.
    call.Get<LoginThrottle>().ForgiveAll(profile);
}

void DiscardMail(Call& call) {
    std::error_code absent;
    // The error code keeps remove from throwing, as an account that never asked for a recovery has
    // no such file.
    std::filesystem::remove(MailFile(call, call.profile), absent);
}

}  // namespace

void AddPasswords(Features& features) {
    features.Emplace<LoginThrottle>();
    features.Migrate("passwords", {R"(
        CREATE TABLE passwords (
            profile TEXT PRIMARY KEY REFERENCES profiles ON DELETE CASCADE,
            email TEXT UNIQUE COLLATE NOCASE,
            username TEXT UNIQUE COLLATE NOCASE,
            hash TEXT NOT NULL,
            recovery TEXT UNIQUE,
            recovery_sent INTEGER NOT NULL DEFAULT 0
        ) WITHOUT ROWID)"});
    features.OnAccountDeleted(DiscardMail);
    // Registration, login and reset are split in two so that the hashing happens in the read step
    // and the write step stays short.
    features.ReadThenWrite(ServiceCalls::RegisterUser, Right::Anyone, PrepareRegistration, Register);
    features.ReadThenWrite(ServiceCalls::LoginWithEmailAddress, Right::Anyone, CheckByEmail, LogInChecked);
    features.ReadThenWrite(ServiceCalls::LoginWithUsername, Right::Anyone, CheckByUsername, LogInChecked);
    features.Write(ServiceCalls::SendAccountRecoveryEmail, Right::Anyone, SendRecoveryMail);
    features.ReadThenWrite(ServiceCalls::ResetPassword, Right::Anyone, PrepareReset, Reset);
}

}  // namespace vq::server
