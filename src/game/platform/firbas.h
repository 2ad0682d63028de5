#pragma once

#include "engine/scene/component.h"

namespace vq {

/// Readies the analytics service and reports that the game was opened. Controls can send events through it.
class firbas : public Component {
public:
    /// Null until the service is ready.
    static inline Ref<firbas> instance;

    COMPONENT(firbas);

    void AppOpen();
    void SignUp();
    /// Sends an event of that name.
    void Logx(const std::string& name);
    void Logx(const std::string& name, const std::string& parameter, int64_t value);
    /// Reports that an item was viewed.
    void leveli();

    /// `Logx` for controls, which cannot bind an overloaded name.
    void LogNamed(const std::string& name) { Logx(name); }
    OPERATIONS(AppOpen, SignUp, LogNamed, leveli);

private:
    void OnSceneStart() override;
};

}  // namespace vq
