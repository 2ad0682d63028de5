#include "engine/content/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/debug_panel.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_mesh.h"

namespace vq {

void RegisterUiTypes() {
    RegisterTypes<Canvas, CanvasGroup, Mask, RectTransform, HorizontalLayout, VerticalLayout, GridLayout>();
    RegisterTypes<Image, RawImage, Text, HitArea, TextMesh>();
    RegisterTypes<Button, Toggle, ToggleGroup, Slider, InputField, Dropdown, ScrollView, DebugPanel>();
}

}  // namespace vq
