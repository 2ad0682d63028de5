#include "game/accounts/windows/profile_icon.h"

#include "game/accounts/accounts_prefabs.h"
#include "game/accounts/auth_data.h"
#include "game/accounts/profile/quob_profile_module.h"
#include "game/backend/core/config/common_prefabs.h"
#include "game/backend/ui/ui_view.h"
#include "game/backend/ui/window_request.h"

namespace vq {
namespace {

IProfile& Profile() {
    return QuobModule::Get<IProfile>();
}

}  // namespace

void ProfileIcon::OnEnable() {
    // The avatar's widget goes back to the default picture whenever it comes on, which is just after this.
    After(0, [this] { DrawAvatar(); });
}

void ProfileIcon::OnSceneStart() {
    const auto drawName = [this] { DisplayName(); };
    const auto drawLevel = [this] { DisplayLevelData(); };
    Profile().OnDisplayNameUpdated.Add(this, drawName);
    Profile().OnPlayerExperienceUpdated.Add(this, drawLevel);
    Profile().OnAvatarUpdated.Add(this, [this] { DrawAvatar(); });

    DisplayName();
    DisplayLevelData();
    // It asks once for the scene and draws what the profile knows, so any answer is taken, even one that finds it off.
    Profile().GetAccountInfo(Ask(this, drawName, LateAnswer::Take, OnFailure::Handle));
    if (!QuobScriptable::Get<AuthData>().PreloadLevelData)
        Profile().GetProfileLevelDetail(Ask(this, drawLevel, LateAnswer::Take, OnFailure::Handle));
    DrawAvatar();
}

void ProfileIcon::DisplayName() {
    NickNameLabel->SetLiteral(Profile().DisplayName());
}

void ProfileIcon::DisplayLevelData() {
    const LevelInfo& level = Profile().CachedLevelInfo();
    LevelLabel->SetText(std::to_string(level.CurrentLevel));
    ExpLabel->SetText(fmt::format("{}/{}", level.CurrentExp, level.NextLevelExp));
    ExpSlider->SetValue(level.Progress());
}

void ProfileIcon::DrawAvatar() {
    Avatar->LoadProfileAvatar(Profile().ProfileID(), Profile().Avatar());
}

void ProfileIcon::ShowAccountInfo() {
    UIView::ShowWindow(QuobScriptable::Get<ProfilePrefabs>().AccountForm);
}

}  // namespace vq
