// EBFDataObjectChangeFlags: the kinds of change a data object reports, as a 16-bit set.
#pragma once

#include "Platform/Core/CoreTypes.h"

enum class EBFDataObjectChangeFlags : uint16
{
	None = 0,
	// An object new in the project's snapshot (the broker announces it).
	Added = 1,
	// An object gone from the snapshot; delivered at once, never deferred.
	Removed = 4,
	// The ordered children (the elements of the arrays marked as ordered child arrays) changed.
	ChildrenChanged = 8,
	Geometry = 32,
	Shape = 64,
	Level = 128,
	Asset = 256,
	Underlay = 512,

	// Other names for the same kinds.
	PropertiesChanged = ChildrenChanged,
	GeometryChanged = Geometry,
	ShapeChanged = Shape,
	LevelChanged = Level,
	AssetChanged = Asset,
	KeyPlanChanged = Underlay,
};

constexpr uint16 ToMask(EBFDataObjectChangeFlags Flags)
{
	return static_cast<uint16>(Flags);
}

constexpr EBFDataObjectChangeFlags operator|(EBFDataObjectChangeFlags A, EBFDataObjectChangeFlags B)
{
	return static_cast<EBFDataObjectChangeFlags>(ToMask(A) | ToMask(B));
}

namespace BFChangeMasks
{
// Every kind a tracked object may report; a report with any other bit (2, 16, ...) is ignored.
inline constexpr uint16 Tracked = 0x3ED;
// Kinds that also reach the subscriptions watching an object above the one that changed.
inline constexpr uint16 Hierarchical = 0x160;
// A reflected property edit.
inline constexpr uint16 PropertyEdit = ToMask(EBFDataObjectChangeFlags::Geometry | EBFDataObjectChangeFlags::Shape);
}
