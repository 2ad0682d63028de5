/*
 * Keeps the coin balance in the plain preferences and refreshes the registered label after a
 * change. The stored number is what counts; the money field is a copy for display.
 */
#include "game/economy/local/money.h"

#include "engine/device/preferences.h"
#include "engine/ui/text.h"

namespace vq {
namespace {

constexpr std::string_view kBalanceKey = "money";

int Balance() {
    return Preferences::Plain().GetInt(kBalanceKey);
}

}  // namespace

void Money::OnSceneStart() {
    if (preload) RefreshMoney();
    instance = this;
}

void Money::RefreshMoney() {
    money = Balance();
    Require<Text>().SetText(fmt::format(fmt::runtime(pren), money));
}

void Money::AddMoney(int amount) {
    Preferences::Plain().SetInt(kBalanceKey, Balance() + amount);
    Preferences::Plain().Save();
    if (instance) instance->RefreshMoney();
}

bool Money::RemMoney(int amount) {
    // A balance of 50 refuses 80 and stays 50.
    if (Balance() < amount) return false;
    AddMoney(-amount);
    return true;
}

}  // namespace vq
