#pragma once

/// Registers the tween components (TransformTweener, RectTweener, Velmora.TransformTweenerLocal)
/// and the enumerations their data names. Safe to call more than once.
void RegisterTweeningTypes();

/// Declares the member names of TweenType and of the tween library's Ease, LoopType and
/// RotateMode for scene data (each only when no other layer has). Safe to call more than once.
void RegisterTweenEnumNames();
