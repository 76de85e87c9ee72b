#pragma once

namespace engine {

/// Registers the UI components under their data names with their schemas: "RectTransform",
/// "Canvas", "CanvasScaler", "CanvasGroup", "GraphicRaycaster", "Image", "Text", "Shadow",
/// "Button", "Toggle", "ToggleGroup", "Slider", "GridLayoutGroup", "LayoutElement", "ScrollRect",
/// "PageScroller", "EventSystem" (and the abstract "Graphic" and "Selectable"), plus the
/// rendering types they build on. Safe to call repeatedly.
void RegisterUiTypes();

}  // namespace engine
