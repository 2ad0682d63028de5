/*
 * Switches between the window's two sections. Each tab reports its section's name, which is
 * matched without regard to letter case, and the match is stored in `Section`, which `OnEnable`
 * reads when the window next opens.
 */
#include "game/accounts/windows/profile_windows.h"

#include "base/text.h"

namespace vq {

void ProfileWindows::OnCreate() {
    for (ProfileTab* tab : AllTabes) tab->SetSelectAction({this, &ProfileWindows::OnTabSelected});
}

void ProfileWindows::DisplayView(ProfileSection section) {
    Info->SetActive(section == ProfileSection::INFO);
    Avatar->SetActive(section == ProfileSection::AVATAR);
}

void ProfileWindows::OnTabSelected(const std::string& title) {
    for (const ProfileSection section : {ProfileSection::INFO, ProfileSection::AVATAR}) {
        if (ToLower(title) == ToLower(NameOf(section))) Section = section;
    }
    // A title that matches neither name leaves `Section` as it was, so the current view is shown
    // again.
    DisplayView(Section);
}

}  // namespace vq
