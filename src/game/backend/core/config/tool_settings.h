/*
 * Four configuration assets, each loaded from its own `ResourcePath` through `QuobScriptable`.
 * They hold plain values with no set-up step, and the one piece of logic is the fallback for the
 * functions project's path.
 */
#pragma once

// Settings for tools that edit the title. The game itself reads none of them.

#include "engine/math/color.h"
#include "game/backend/core/config/quob_scriptable.h"

namespace vq {

// A declaration is enough here, because a `shared_ptr` member can be declared for an incomplete
// type. Code that uses the picture itself has to include the sprite's header.
class Sprite;

struct BackendData : QuobScriptable {
    static constexpr std::string_view ResourcePath = "Scriptable/Core/BackendData";
    // Stays off unless the asset says otherwise.
    bool EnableCustomCloudScript = false;
    RECORD(BackendData, EnableCustomCloudScript);
};

struct ExamplesConfig : QuobScriptable {
    static constexpr std::string_view ResourcePath = "Scriptable/Core/ExamplesConfig";
    std::shared_ptr<Sprite> DefaultClanAvatar;
    RECORD(ExamplesConfig, DefaultClanAvatar);
};

/// The colours of an editor's sections.
struct EditorData : QuobScriptable {
    static constexpr std::string_view ResourcePath = "Scriptable/Core/EditorData";
    Color AddColor, AddPrizeColor, RemoveColor, SaveColor, EditColor, DuplicateColor, EventColor, StartColor, StopColor,
        ExecuteColor, ConfigureColor, RecipeTarget, RecipeContent, RecipePrice, RecipeCustomData, UpgradeTitle,
        StoreEnabledTitle, StoreDisabledTitle, StoreContent, BattlePassInfoTitle, BattlePassConfigTitle,
        BattlePassLevelTitle, BattlePassExtraLevelTitle, TicketTitle, TicketContent, NotificationTitle,
        NotificationExtend, ProfileEventBackground, LootboxCurrencySlot, LootboxItemSlot;
    // Lists the colours under the same names as the declaration above, so the two have to be
    // changed together.
    RECORD(EditorData, AddColor, AddPrizeColor, RemoveColor, SaveColor, EditColor, DuplicateColor, EventColor,
           StartColor, StopColor, ExecuteColor, ConfigureColor, RecipeTarget, RecipeContent, RecipePrice,
           RecipeCustomData, UpgradeTitle, StoreEnabledTitle, StoreDisabledTitle, StoreContent, BattlePassInfoTitle,
           BattlePassConfigTitle, BattlePassLevelTitle, BattlePassExtraLevelTitle, TicketTitle, TicketContent,
           NotificationTitle, NotificationExtend, ProfileEventBackground, LootboxCurrencySlot, LootboxItemSlot);
};

// Derives from `ExternalData`, as it belongs to this title and not to the framework, and its path
// has no `Scriptable/Core/` in front.
struct BackendConfigData : ExternalData {
    static constexpr std::string_view ResourcePath = "BackendConfigData";
    std::string ExternalClassToRegisterServerFunction;
    std::string FunctionsProjectPath;
    RECORD(BackendConfigData, ExternalClassToRegisterServerFunction, FunctionsProjectPath);

    // Gives the configured path unchanged, or the default when none is set. The default is made to
    // follow a directory: after `/work/title` it gives `/work/title/../QuobFunctionsProject`, a
    // folder beside `title`.
    std::string GetFunctionsProjectPath() const {
        return FunctionsProjectPath.empty() ? "/../QuobFunctionsProject" : FunctionsProjectPath;
    }
};

}  // namespace vq
