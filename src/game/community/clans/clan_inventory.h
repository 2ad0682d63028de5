#pragma once

#include "game/community/clans/clan_window.h"
#include "game/economy/inventory/quob_inventory_item.h"
#include "game/economy/widgets/economy_scrollers.h"

namespace vq {

struct QuobGetInventoryResult;

/// One side of the clan's inventory screen: the loose items of the player's or of the clan's, a tap moving one to
/// the other side. Each of the list's views shows the item that it was given when the list was filled, so the side
/// offers no more items than the list has views.
class ClanInventorySide : public Component {
public:
    Ref<SimpleItemScroller> Scroller;
    COMPONENT(ClanInventorySide, Scroller);

    Callback<> UpdateRequest;  ///< After a move has been made.

    virtual void Reload() = 0;

protected:
    void Draw(const QuobGetInventoryResult& result);
    /// Asks, and on yes moves the item.
    virtual void SelectAction(const InventoryItemPtr& item) = 0;
    /// Asks the player whether to move it, and then `move`s it.
    void Confirm(std::string question, Callback<> move);
    void Moved();
};

/// The player's side.
class ProfileInventoryInsideClan : public ClanInventorySide {
public:
    COMPONENT(ProfileInventoryInsideClan);

    void Reload() override;

private:
    void SelectAction(const InventoryItemPtr& item) override;
};

/// The clan's side.
class ClanInventoryDrawer : public ClanInventorySide {
public:
    COMPONENT(ClanInventoryDrawer);

    void Reload() override;

private:
    void SelectAction(const InventoryItemPtr& item) override;
};

/// What the clan holds beside what the player holds loose. Both sides are read again whenever it shows and after
/// every move.
class ClanInventoryScreen : public ClanScreenBase {
public:
    Ref<ProfileInventoryInsideClan> ProfileInventory;
    Ref<ClanInventoryDrawer> ClanInventory;
    COMPONENT(ClanInventoryScreen, ProfileInventory, ClanInventory);

    void Show() override;

private:
    void OnSceneStart() override;
    void Reload();
};

}  // namespace vq
