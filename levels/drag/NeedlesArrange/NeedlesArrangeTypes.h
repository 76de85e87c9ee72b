#pragma once

/// Registers the NeedlesArrange level's components for scene data; safe to call repeatedly.
void RegisterNeedlesArrangeTypes();
