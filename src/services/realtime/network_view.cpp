/*
 * Joins the copies of a networked object by passing calls and state to its behaviours. Calls run
 * here first and then go to the realtime client; what arrives is accepted only from the view's
 * owner. View numbers below `kViewsPerActor` belong to the scene and follow the room's master,
 * while higher ones keep the actor given by `Assign`.
 */
#include "services/realtime/network_view.h"

#include "services/realtime/realtime_client.h"

namespace vq {

bool NetworkBehaviour::Dispatch(std::string_view name, const std::vector<relay::Value>& arguments) {
    const auto found = handlers_.find(name);
    return found != handlers_.end() && found->second(arguments);
}

int NetworkView::OwnerActor() const {
    if (viewId_ >= int(relay::kViewsPerActor)) return owner_;
    const RealtimeClient* client = RealtimeClient::Find();
    return client ? client->MasterActor() : 0;
}

bool NetworkView::IsMine() const {
    const RealtimeClient* client = RealtimeClient::Find();
    if (!client || !client->InRoom() || client->OfflineMode()) return true;
    return viewId_ >= int(relay::kViewsPerActor) ? owner_ == client->LocalActor() : client->IsMasterClient();
}

std::vector<NetworkBehaviour*> NetworkView::Behaviours() const {
    return Object().GetComponents<NetworkBehaviour>();
}

void NetworkView::Call(std::string_view name, const std::vector<relay::Value>& arguments) {
    RealtimeClient* client = RealtimeClient::Find();
    // Set before the handlers run, since they may read it. `SendCall` afterwards drops the call
    // unless this copy is ours.
    callSender = client ? client->LocalActor() : 0;
    for (NetworkBehaviour* behaviour : Behaviours()) behaviour->Dispatch(name, arguments);
    if (client) client->SendCall(*this, name, arguments);
}

void NetworkView::Receive(int sender, std::string_view name, const std::vector<relay::Value>& arguments) {
    if (sender != OwnerActor()) return;
    callSender = sender;
    for (NetworkBehaviour* behaviour : Behaviours()) behaviour->Dispatch(name, arguments);
}

bool NetworkView::Serialize(std::vector<relay::Value>& out) {
    StateStream stream(&out);
    for (NetworkBehaviour* behaviour : Behaviours()) behaviour->OnSerializeState(stream);
    return !out.empty();
}

bool NetworkView::Deserialize(int sender, const std::vector<relay::Value>& values) {
    if (!started_ || sender != OwnerActor()) return false;
    try {
        StateStream stream(values);
        // The values form one flat row without names, so the behaviours must read in the same
        // order and number as `Serialize` wrote them.
        for (NetworkBehaviour* behaviour : Behaviours()) behaviour->OnSerializeState(stream);
        return true;
    } catch (const relay::Malformed&) {
        return false;
    }
}

void NetworkView::OnCreate() {
    // A scene object takes its fixed number here; an instantiated one already has its own from
    // `Assign`. It must be set before `Register`, which skips 0.
    if (sceneViewId > 0) viewId_ = sceneViewId;
    if (RealtimeClient* client = RealtimeClient::Find()) client->Register(*this);
}

void NetworkView::OnDestroy() {
    if (RealtimeClient* client = RealtimeClient::Find()) client->Unregister(*this);
}

}  // namespace vq
