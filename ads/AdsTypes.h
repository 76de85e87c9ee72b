#pragma once

/// Registers the ad components for scene data; safe to call repeatedly.
void RegisterAdsTypes();
