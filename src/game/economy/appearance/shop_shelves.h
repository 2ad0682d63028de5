#pragma once

namespace vq {

class shopfetcher;

/// Prices the shop's ready-made buttons, and adds one for each outfit and item that is for sale or that the player
/// owns although the catalogue has dropped it. An item without a linked template gets none.
void StockShelves(const shopfetcher& shop);

}  // namespace vq
