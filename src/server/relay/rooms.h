#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "protocol/realtime/messages.h"

namespace vq::server {

/// The rooms of the relay, apart from the network: messages in, messages out. One thread at a time.
///
/// A player is admitted by a token, joins one room at a time and speaks only for itself: for its own views, and for
/// the scene's while it is the room's master. What breaks the rules, does not parse, or comes too fast is dropped.
class Rooms {
public:
    using PeerId = uint32_t;

    struct Settings {
        /// Players in all rooms together; beyond it a random join fails as "server full".
        size_t capacity = 2000;
        uint8_t largestRoom = 16;
        size_t instantiationsPerPlayer = 8;
        /// Messages a second that a peer may keep up, and how many more it may send at once.
        double messageRate = 80, messageBurst = 160;
        /// Seconds that a peer has to say who it is.
        double helloTimeout = 5;
        /// Seconds that an admitted peer may stay silent; a playing game's heartbeat comes every 2.
        double idleLimit = 20;
        /// Peers at once from one network address, admitted or not.
        size_t peersPerAddress = 32;
    };

    /// What the relay has to do for the rooms.
    struct Outside {
        std::function<void(PeerId, uint8_t channel, std::string_view bytes)> send;
        std::function<void(PeerId)> disconnect;
        /// Whether the token admits that user to the application's rooms.
        std::function<bool(const std::string& user, const std::string& appId, const std::string& token)> verify;
        /// Seconds, rising.
        std::function<double()> now;
    };

    Rooms(Settings settings, Outside outside);
    ~Rooms();

    /// `address` is the peer's network address, for the cap on peers from one address.
    void Connect(PeerId peer, uint32_t address);
    void Receive(PeerId peer, uint8_t channel, std::string_view bytes);
    void Disconnect(PeerId peer);
    /// Lets go of peers that never said who they are, and of those that have long been silent.
    void Tick();

    size_t RoomCount() const { return rooms_.size(); }
    size_t PlayerCount() const;
    /// Messages dropped since the start.
    size_t Dropped() const { return dropped_; }

private:
    struct Peer;
    struct Room;

    void Handle(Peer& peer, uint8_t channel, relay::PacketReader& reader);
    void Welcome(Peer& peer, relay::PacketReader& reader);
    void JoinRandom(Peer& peer, const relay::JoinRandom& join);
    void Create(Peer& peer, relay::CreateRoom create);
    void Enter(Peer& peer, Room& room);
    void Leave(Peer& peer);
    void Drop(PeerId peer);
    void SetOpen(Peer& peer, bool open);
    void SetProperties(Peer& peer, const relay::Properties& changes);
    void Instantiate(Peer& peer, relay::Instantiation instantiation);
    void Forward(Peer& peer, relay::Op op, relay::ViewMessage message);
    void Pong(Peer& peer, double sent);

    bool Speaks(const Peer& peer, uint32_t view) const;
    bool Admit(Peer& peer);
    void Broadcast(const Room& room, uint8_t channel, std::string_view bytes, PeerId except = 0);
    void SendRoomList();
    void SendRoomList(const Peer& peer);
    relay::RoomInfo InfoOf(const Room& room) const;

    Settings settings_;
    Outside outside_;
    std::map<PeerId, std::unique_ptr<Peer>> peers_;
    std::map<std::string, PeerId, std::less<>> byUser_;  ///< The admitted peer of each account.
    std::map<uint32_t, size_t> perAddress_;
    std::map<std::string, std::unique_ptr<Room>, std::less<>> rooms_;
    std::vector<relay::RoomInfo> removed_;  ///< Told to the lobby with its next list.
    uint64_t nextRoom_ = 1;
    size_t dropped_ = 0;
};

}  // namespace vq::server
