#pragma once

/// Registers the FindCriminal level's components for scene data; safe to call repeatedly.
void RegisterFindCriminalTypes();
