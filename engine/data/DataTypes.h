#pragma once

namespace engine {

/// Registers the data layer's own types: the engine component bases ("Component", "Behaviour"
/// with its "enabled" field, "Transform"), the GameObject methods scene events may call
/// (SetActive), and the built-in asset loaders (prefabs, text assets). Safe to call repeatedly;
/// the data layer calls it itself before first use.
void RegisterDataTypes();

}  // namespace engine
