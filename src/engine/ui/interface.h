#pragma once

#include "engine/ui/pointer_router.h"

namespace vq {

/// The toolkit's share of the frame. The engine holds the one instance.
class Interface : public Tracked {
public:
    /// Loads the theme. Throws `InputError`.
    Interface();

    /// Before any component's step.
    void BeginFrame() { router_.Route(); }
    /// After the last one.
    static void UpdateLayout();

private:
    static void Draw();

    PointerRouter router_;
};

}  // namespace vq
