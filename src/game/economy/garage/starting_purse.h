#pragma once

#include "engine/device/preferences.h"
#include "game/economy/local/money.h"

namespace vq {

/// Gives local coins to a player who has never had a purse.
class StartingPurse : public Component {
public:
    int coins = 0;
    COMPONENT(StartingPurse, coins);

private:
    void OnCreate() override {
        if (!Preferences::Plain().HasKey("money")) Money::AddMoney(coins);
    }
};

}  // namespace vq
