// The identity of an entry of the selection data's driver map, and the value stored per entry. Two
// keys are one entry when their objects, their indices and their whole parent hierarchy (same
// containers in the same order) agree; the extended flag, the kind and the elevation take no part.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/Hash/TypeHash.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKey.h"
#include "Source/Brackenfold/Enums/BFSelectionState.h"
#include "Source/Brackenfold/Utils/BFHashObjectPointers.h"

#include <optional>

namespace BFSelectionStates
{
// Selected, or hovered and selected.
inline bool IsSelected(EBFSelectionState State)
{
	return State == EBFSelectionState::Selected || State == EBFSelectionState::HoveredAndSelected;
}
// Hovered, or hovered and selected.
inline bool IsHovered(EBFSelectionState State)
{
	return State == EBFSelectionState::Hovered || State == EBFSelectionState::HoveredAndSelected;
}
}

struct FBFSelectionDriverState
{
	EBFSelectionState State = EBFSelectionState::Unselected;
	std::optional<float> Elevation;
};

namespace BFSelectionDriverKey
{
inline bool Matches(const FBFSelectionKey& A, const FBFSelectionKey& B)
{
	return A == B && A.ParentHierarchy == B.ParentHierarchy;
}
inline uint32 GetKeyHash(const FBFSelectionKey& Key)
{
	return HashCombine(GetTypeHash(Key), BF::HashObjectPointers(Key.ParentHierarchy));
}
}

// For the driver map.
struct FBFSelectionDriverKeyFuncs : TDefaultMapKeyFuncs<FBFSelectionKey, FBFSelectionDriverState>
{
	static bool Matches(const FBFSelectionKey& A, const FBFSelectionKey& B) { return BFSelectionDriverKey::Matches(A, B); }
	static uint32 GetKeyHash(const FBFSelectionKey& Key) { return BFSelectionDriverKey::GetKeyHash(Key); }
};

// For sets of driver keys.
struct FBFSelectionDriverKeySetFuncs : DefaultKeyFuncs<FBFSelectionKey>
{
	static bool Matches(const FBFSelectionKey& A, const FBFSelectionKey& B) { return BFSelectionDriverKey::Matches(A, B); }
	static uint32 GetKeyHash(const FBFSelectionKey& Key) { return BFSelectionDriverKey::GetKeyHash(Key); }
};
