#pragma once

/// Registers every framework, ads and analytics type that scene data names; safe to call
/// repeatedly. The app and the tests call it once at start-up.
void RegisterFrameworkTypes();
