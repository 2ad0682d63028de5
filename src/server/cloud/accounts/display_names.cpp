#include "server/cloud/accounts/display_names.h"

#include <atomic>
#include <memory>

#include "base/profanity.h"
#include "protocol/accounts/account.h"
#include "server/cloud/accounts/name_folding.h"
#include "server/cloud/feature.h"

namespace vq::server {
namespace {

constexpr size_t kShortest = 3;
constexpr size_t kLongest = 40;  ///< In bytes: the name picker's longest pair, and room for the digits of retries.

/// Angle brackets would be read as markup wherever the name is shown.
bool IsWellFormed(std::string_view name) {
    const auto isForbidden = [](unsigned char symbol) {
        return symbol < ' ' || symbol == 127 || symbol == '<' || symbol == '>';
    };
    return name.size() >= kShortest && name.size() <= kLongest && Trim(name) == name &&
           std::ranges::none_of(name, isForbidden);
}

/// Names set before they were folded are compared as they stand, in any letter case, and those set before their
/// shapes were kept by their folded form alone.
bool IsAnothers(Call& call, std::string_view profile, std::string_view name) {
    return call.db.Any(
        "SELECT 1 FROM profiles WHERE (display_key = ? OR display_shape = ? OR display_name = ?) AND id != ?",
        FoldedName(name), ShapedName(name), name, profile);
}

void Rename(Call& call, const FunctionUpdateDisplayNameRequest& request) {
    if (request.ProfanityCheck && ContainsProfanity(request.DisplayName))
        Refuse(ServiceCode::InvalidDisplayName, ErrorCode::INVALID_INPUT, "Please choose a kinder name");
    SetDisplayName(call, call.profile, request.DisplayName);
}

/// Names kept before their shapes were take them once, as the service starts. Of two that share one, the older keeps
/// it, and the other is compared by its folded form alone until it is changed.
void ShapeOlderNames(Features& features) {
    const auto pending = std::make_shared<std::atomic<bool>>(true);
    features.AddTimer({[pending](Date) { return pending->load(); },
                       [pending](Date, const Features::Transact& transact) {
                           transact([](Call& call) {
                               for (const auto& [id, name] : call.db.All<std::string, std::string>(
                                        "SELECT id, display_name FROM profiles WHERE display_name IS NOT NULL AND "
                                        "display_shape IS NULL ORDER BY created, id"))
                                   call.db.Execute("UPDATE OR IGNORE profiles SET display_shape = ? WHERE id = ?",
                                                   ShapedName(name), id);
                           });
                           pending->store(false);
                       }});
}

}  // namespace

std::string DisplayNameOf(Call& call, std::string_view profile) {
    return call.db.One<std::string>("SELECT display_name FROM profiles WHERE id = ?", profile).value_or("");
}

void SetDisplayName(Call& call, std::string_view profile, const std::string& asked) {
    const std::string name = WithoutInvisibles(asked);
    if (!IsWellFormed(name)) {
        Refuse(ServiceCode::InvalidDisplayName, ErrorCode::INVALID_INPUT,
               fmt::format("A name has {} to {} plain characters, and no blank at either end", kShortest, kLongest));
    }
    if (IsAnothers(call, profile, name))
        Refuse(ServiceCode::NameNotAvailable, ErrorCode::DISPLAY_NAME_NOT_AVAILABLE, "That name is taken");
    call.db.Execute("UPDATE profiles SET display_name = ?, display_key = ?, display_shape = ? WHERE id = ?", name,
                    FoldedName(name), ShapedName(name), profile);
}

void GenerateDisplayName(Call& call, std::string_view profile, std::string_view prefix) {
    std::string name = fmt::format("{}{}", prefix, call.dice.Between(1000, 9999));
    while (IsAnothers(call, profile, name)) name += std::to_string(call.dice.Between(0, 9));
    SetDisplayName(call, profile, name);
}

void AddDisplayNames(Features& features) {
    ShapeOlderNames(features);
    features.Write(ServerFunctions::UpdateProfileDisplayNameMethod, Right::Owner, Rename);
    features.Write(ServiceCalls::UpdateDisplayName, Right::Owner, Rename);
}

}  // namespace vq::server
