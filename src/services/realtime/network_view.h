#pragma once

#include <functional>
#include <map>

#include "engine/math/vector.h"
#include "services/realtime/realtime_callbacks.h"

namespace vq {

class NetworkView;

/// One state update of a view: written by the owner's copy at each tick, read by the others. A value of another
/// type than expected, or one too few, throws `relay::Malformed`, and the update is dropped.
class StateStream {
public:
    explicit StateStream(std::vector<relay::Value>* written) : written_(written) {}
    explicit StateStream(const std::vector<relay::Value>& received) : received_(&received) {}
    /// It reads the values where they are.
    explicit StateStream(std::vector<relay::Value>&&) = delete;

    bool IsWriting() const { return written_ != nullptr; }
    size_t Count() const { return received_ ? received_->size() : written_->size(); }

    void Send(relay::Value value) { written_->push_back(std::move(value)); }
    template <class T>
    T Receive() {
        if (next_ >= received_->size()) throw relay::Malformed("the update is short");
        const T* value = std::get_if<T>(&(*received_)[next_++]);
        if (!value) throw relay::Malformed("an item of the wrong type");
        return *value;
    }

private:
    std::vector<relay::Value>* written_ = nullptr;
    const std::vector<relay::Value>* received_ = nullptr;
    size_t next_ = 0;
};

/// A component of a networked object: told when the object is instantiated, writes and reads its state, and takes
/// calls by name.
class NetworkBehaviour : public RealtimeCallbacks {
public:
    COMPONENT(NetworkBehaviour);

    /// After its creation step, before its scene start; with the player who instantiated it.
    virtual void OnNetworkInstantiate(RealtimePlayer&) {}
    virtual void OnSerializeState(StateStream&) {}

    /// Runs the handler of that name, when its arguments have the handler's types. False when nothing ran.
    bool Dispatch(std::string_view name, const std::vector<relay::Value>& arguments);

protected:
    /// A handler takes int, uint8_t, int16_t, std::vector<int16_t> or Vec3, and the calls of its name. A derived class
    /// may add handlers beside its base's.
    template <class Self, class... Args>
    void HandleCall(std::string name, void (Self::*handler)(Args...)) {
        handlers_[std::move(name)] = [this, handler](const std::vector<relay::Value>& arguments) {
            if (arguments.size() != sizeof...(Args)) return false;
            return Apply(static_cast<Self*>(this), handler, arguments, std::index_sequence_for<Args...>{});
        };
    }

private:
    template <class T>
    static std::optional<std::decay_t<T>> As(const relay::Value& value);

    template <class Self, class... Args, size_t... I>
    static bool Apply(Self* self, void (Self::*handler)(Args...), const std::vector<relay::Value>& arguments,
                      std::index_sequence<I...>) {
        const std::tuple<std::optional<std::decay_t<Args>>...> read{As<Args>(arguments[I])...};
        if (!(std::get<I>(read) && ...)) return false;
        (self->*handler)(*std::get<I>(read)...);
        return true;
    }

    std::map<std::string, std::function<bool(const std::vector<relay::Value>&)>, std::less<>> handlers_;
};

template <class T>
std::optional<std::decay_t<T>> NetworkBehaviour::As(const relay::Value& value) {
    using Plain = std::decay_t<T>;
    if constexpr (std::is_same_v<Plain, int>) {
        if (const int32_t* number = std::get_if<int32_t>(&value)) return *number;
    } else if constexpr (std::is_same_v<Plain, Vec3>) {
        if (const relay::Vector3* vector = std::get_if<relay::Vector3>(&value))
            return Vec3((*vector)[0], (*vector)[1], (*vector)[2]);
    } else {
        if (const Plain* item = std::get_if<Plain>(&value)) return *item;
    }
    return std::nullopt;
}

/// What makes an object the same on every device of the room: an instantiated object of one player, or an object of
/// the scene, which belongs to the room's master and has the same `sceneViewId` everywhere.
class NetworkView : public Component {
public:
    int sceneViewId = 0;  ///< 1…999 for an object of the scene; 0 for one that is instantiated.
    COMPONENT(NetworkView, sceneViewId);

    /// Of the running call: who sent it.
    static inline int callSender = 0;

    int ViewId() const { return viewId_; }
    int OwnerActor() const;
    /// This device drives the object. Without a connection that is always so.
    bool IsMine() const;
    bool HasStarted() const { return started_; }

    /// Runs the call here at once, then on every other copy, in order and reliably.
    template <class... Args>
    void RPC(std::string_view name, const Args&... arguments) {
        Call(name, {ToValue(arguments)...});
    }
    void Call(std::string_view name, const std::vector<relay::Value>& arguments);
    /// A call that arrived. Dropped unless it comes from the owner.
    void Receive(int sender, std::string_view name, const std::vector<relay::Value>& arguments);
    /// Writes this copy's state, or reads an update from the owner; false when there was nothing or it was dropped.
    bool Serialize(std::vector<relay::Value>& out);
    bool Deserialize(int sender, const std::vector<relay::Value>& values);

    /// The realtime client sets these before the object is created.
    void Assign(int viewId, int owner) { viewId_ = viewId, owner_ = owner; }

private:
    void OnCreate() override;
    void OnSceneStart() override { started_ = true; }
    void OnDestroy() override;

    static relay::Value ToValue(int value) { return int32_t(value); }
    static relay::Value ToValue(uint8_t value) { return value; }
    static relay::Value ToValue(int16_t value) { return value; }
    static relay::Value ToValue(const std::vector<int16_t>& value) { return value; }
    static relay::Value ToValue(Vec3 value) { return relay::Vector3{value.x, value.y, value.z}; }

    std::vector<NetworkBehaviour*> Behaviours() const;

    int viewId_ = 0;
    int owner_ = 0;
    bool started_ = false;
};

}  // namespace vq
