#pragma once

#include "engine/scene/component.h"

namespace vq {

/// The purse of local coins, which pay for paint, and the label that shows it. They have nothing to do with the
/// server's currencies.
class Money : public Component {
public:
    /// The label that follows the purse.
    static inline Ref<Money> instance;

    bool preload = false;       ///< Shows the balance when the scene starts.
    std::string pren = "${0}";  ///< The label, with {0} for the balance.
    COMPONENT(Money, preload, pren);

    int money = 0;  ///< The balance last shown.

    void RefreshMoney();
    static void AddMoney(int amount);
    /// Takes the coins if there are enough.
    static bool RemMoney(int amount);

private:
    void OnSceneStart() override;
};

}  // namespace vq
