#pragma once

/// Registers the connectivity watchdog (OfflineChecker, NetworkStatus) and the loading-panel
/// button (Velmora.Tintwhirl.LoadingForNetwork) under their data names. Safe to call more than
/// once.
void RegisterNetworkTypes();
