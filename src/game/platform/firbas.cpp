/*
 * Checks at scene start that analytics can run, then publishes itself as instance and reports the
 * opening; the other methods each send one event.
 */
#include "game/platform/firbas.h"

#include "base/log.h"
#include "services/device/device_services.h"

namespace vq {

void firbas::OnSceneStart() {
    DeviceServices::GetAnalytics().CheckDependencies({this, [this](DependencyStatus status) {
                                                          // On failure the instance stays null, so code that
                                                          // reaches the component through it must test for
                                                          // that.
                                                          if (status != DependencyStatus::Available)
                                                              return Log::Error("Analytics is not available: {}",
                                                                                NameOf(status));
                                                          // Set before the first event, once the service has
                                                          // answered that it is available.
                                                          instance = this;
                                                          AppOpen();
                                                      }});
}

void firbas::AppOpen() {
    DeviceServices::GetAnalytics().LogEvent("login", {{"method", "open"}});
}

void firbas::SignUp() {
    DeviceServices::GetAnalytics().LogEvent("sign_up", {{"method", "signup"}});
}

void firbas::Logx(const std::string& name) {
    DeviceServices::GetAnalytics().LogEvent(name);
}

void firbas::Logx(const std::string& name, const std::string& parameter, int64_t value) {
    DeviceServices::GetAnalytics().LogEvent(name, {{parameter, value}});
}

void firbas::leveli() {
    Log::Info(";eve");
    // The value is a float widened to double, so it is sent as about 0.400000006, not exactly 0.4.
    DeviceServices::GetAnalytics().LogEvent("view_item", {{"percent", double(0.4f)}});
}

}  // namespace vq
