#pragma once

/// Registers the LunchBoxSort level's components for scene data; safe to call repeatedly.
void RegisterLunchBoxSortTypes();
