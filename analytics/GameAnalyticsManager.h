#pragma once
#include <array>
#include <optional>
#include <string>

#include "sdk/analytics/AnalyticsServices.h"

/// The game-analytics sender: one custom dimension carries the A/B group; progression and design
/// events pass once Initialize ran.
class GameAnalyticsManager {
public:
    /// The allowed values of custom dimension 01.
    static constexpr std::array<const char*, 7> BasicDimensions = {"None",     "Baseline", "Variant1", "Variant2",
                                                                   "Variant3", "Variant4", "Variant5"};

    /// Declares the dimensions and starts the service (once, by the facade).
    static void Initialize();
    static bool isInitialized() { return isInitialized_; }
    /// Sets custom dimension 01 to NormalizeBasicDimension(dimension); not gated.
    static void SetBasicDimension(const std::string& dimension);
    /// "None" for an empty or blank value; else the BasicDimensions entry equal to it ignoring
    /// case, in the entry's spelling; "None" when none matches.
    static std::string NormalizeBasicDimension(const std::string& dimension);

    /// Progression, design and error events; dropped before Initialize.
    static void ProgressionEvent(sdk::analytics::ProgressionStatus status, const std::string& progression01);
    static void DesignEvent(const std::string& name);
    static void DesignEvent(const std::string& name, float value);
    static void ErrorEvent(const std::string& severity, const std::string& message);
    /// An exception-level line for the service's log handler (not gated: the handler is always on).
    static void LogException(const std::string& message);

    /// Forgets Initialize (tests that need a fresh process).
    static void Reset() { isInitialized_ = false; }

private:
    static inline bool isInitialized_ = false;
};
