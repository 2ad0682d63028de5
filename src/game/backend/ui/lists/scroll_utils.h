#pragma once

#include "engine/ui/scroll_view.h"

/// The content position that brings a child of the content to the viewport's origin.
namespace vq::ScrollUtils {

inline Vec2 GetSnapToPositionToBringChildIntoView(const ScrollView& scroll, RectTransform& child) {
    child.UpdateLayout();
    return -(scroll.Viewport().Object().LocalPosition() + child.Object().LocalPosition());
}

inline Vec2 GetAnchoredSnapToPositionToBringChildIntoView(const ScrollView& scroll, RectTransform& child) {
    return -(scroll.Viewport().AnchoredPosition() + child.AnchoredPosition());
}

}  // namespace vq::ScrollUtils
