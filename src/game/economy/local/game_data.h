#pragma once

#include <string>

#include "engine/math/color.h"

namespace vq {

/// The settings of one model, such as its paint, in the plain preferences.
class GameData {
public:
    /// The id of the model whose settings are read and written.
    static inline std::string currentCar;

    static void AddCarSpec(std::string_view key, int value);
    /// As "0.70,0.30,1.00", which `Utility::Parsecolor` reads.
    static void AddCarSpec(std::string_view key, Color value);
    static std::string GetCarSpec(std::string_view key, std::string fallback);
    /// Whether the key is stored.
    static bool CheckCarSpec(std::string_view key, std::string_view unusedFallback = {});
};

}  // namespace vq
