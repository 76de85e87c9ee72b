#pragma once

/// Registers the developer aids that live in scenes (FPSDisplay, GUITest) under their data names.
/// Safe to call more than once.
void RegisterDevAidsTypes();
