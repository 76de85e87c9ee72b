#pragma once
#include "engine/core/Behaviour.h"

/// An empty component of the selection scene: no fields, no behaviour.
class WidgetManager : public engine::Behaviour {};
