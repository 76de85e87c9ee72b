#pragma once
#include <string>

/// Which property a tween component plays.
enum class TweenType { Position = 0, Rotation = 1, Scale = 2 };

/// Member name of a value ("Scale"), or its number for a value outside the enumeration.
std::string TweenTypeName(TweenType type);
