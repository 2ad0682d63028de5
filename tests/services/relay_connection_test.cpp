#include <gtest/gtest.h>

#include "protocol/realtime/messages.h"
#include "server/relay/relay.h"
#include "services/realtime/relay_connection.h"

namespace vq {
namespace {

// What is sent before the line is up is refused by the library and must still be freed: the sanitised build's leak
// check fails this test otherwise.
TEST(RelayConnection, WhatIsSentBeforeTheLineIsUpIsDroppedAndTheLineStillComesUp) {
    server::Relay relay({.verify = [](auto&, auto&, auto&) { return true; }});
    RelayConnection connection("127.0.0.1", relay.Port());
    ASSERT_FALSE(connection.Failed());
    connection.Send(relay::kReliable, "too early");
    connection.Send(relay::kUnreliable, "too early as well");
    bool connected = false;
    for (int i = 0; i < 200 && !connected; ++i) {
        connection.Poll([&](RelayConnection::Happening happening,
                            std::string_view) { connected |= happening == RelayConnection::Happening::Connected; },
                        10);
    }
    EXPECT_TRUE(connected);
}

}  // namespace
}  // namespace vq
