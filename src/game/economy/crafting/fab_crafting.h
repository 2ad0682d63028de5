/*
 * Turns each crafting call into one server function: the profile and a single ID are packed into
 * the same request type, and the typed reply is handed on to Execute. It keeps no state and checks
 * nothing itself.
 */
#pragma once

#include "game/backend/core/fab_executer.h"
#include "protocol/economy/crafting.h"

namespace vq {

class FabCrafting : public FabExecuter {
public:
    void GetRecipeDependencyState(std::string profileID, std::string recipeItemID,
                                  Reply<FunctionGetRecipeDepencencyState> reply) {
        Execute(ServerFunctions::GetRecipeDependencyStateMethod, FunctionIDRequest{{profileID}, recipeItemID}, reply);
    }
    // The ID here is that of an owned recipe instance, not of its catalogue item. Both are plain
    // strings, so the compiler won't notice a mix-up.
    void CraftItemFromRecipe(std::string profileID, std::string instanceID,
                             Reply<FunctionCraftFromRecipeResult> reply) {
        Execute(ServerFunctions::CraftItemFromRecipeMethod, FunctionIDRequest{{profileID}, instanceID}, reply);
    }
    // This one takes the recipe's catalogue ID, as no owned instance is involved.
    void CraftItemWithoutRecipe(std::string profileID, std::string recipeItemID,
                                Reply<FunctionCraftFromRecipeResult> reply) {
        Execute(ServerFunctions::CraftItemWithoutRecipeMethod, FunctionIDRequest{{profileID}, recipeItemID}, reply);
    }
    void GetItemNextUpgradeState(std::string profileID, std::string instanceID,
                                 Reply<FunctionGetNextUpgradeStateResult> reply) {
        Execute(ServerFunctions::GetItemNextUpgradeStateMethod, FunctionIDRequest{{profileID}, instanceID}, reply);
    }
    void UpgradeItemWithNextState(std::string profileID, std::string instanceID,
                                  Reply<FunctionUpgradeItemResult> reply) {
        Execute(ServerFunctions::UpgradeItemWithNextStateMethod, FunctionIDRequest{{profileID}, instanceID}, reply);
    }
};

using IFabCrafting = FabCrafting;

}  // namespace vq
