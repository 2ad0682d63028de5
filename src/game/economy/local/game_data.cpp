/*
 * Keeps settings of the current model as strings in the plain preferences; currentCar has to be
 * set before a call, since it is part of the stored key.
 */
#include "game/economy/local/game_data.h"

#include <fmt/core.h>

#include "engine/device/preferences.h"

namespace vq {
namespace {

// With currentCar "7" and key "paint" this gives "Car_7_paint".
std::string StoredKey(std::string_view key) {
    return fmt::format("Car_{}_{}", GameData::currentCar, key);
}

}  // namespace

void GameData::AddCarSpec(std::string_view key, int value) {
    Preferences::Plain().SetString(StoredKey(key), std::to_string(value));
}

void GameData::AddCarSpec(std::string_view key, Color value) {
    // Channels are rounded to two decimals and alpha is not stored.
    Preferences::Plain().SetString(StoredKey(key), fmt::format("{:.2f},{:.2f},{:.2f}", value.r, value.g, value.b));
}

std::string GameData::GetCarSpec(std::string_view key, std::string fallback) {
    return Preferences::Plain().GetString(StoredKey(key), std::move(fallback));
}

bool GameData::CheckCarSpec(std::string_view key, std::string_view) {
    return Preferences::Plain().HasKey(StoredKey(key));
}

}  // namespace vq
