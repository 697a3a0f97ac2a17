// BFPlacementUtils: moving plan points between a placement's local space and the design canvas,
// through the first placement of an owner chain (outermost owner first) or of a selection key's
// parent hierarchy, and the base elevation of the level a key lies on. Game thread.
#pragma once

#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Object/Pointers/ObjectPtr.h"

#include <vector>

class IBFPlaceableData;
class UBFDesignCanvas;
class UObject;
struct FBFSelectionKey;

namespace BFPlacementUtils
{
using FOwnerChain = std::vector<TObjectPtr<UObject>>;

// The first placement of the chain, or null.
[[nodiscard]] IBFPlaceableData* FindPlaceable(const FOwnerChain& OwnerChain);

// The point mapped out of the first placement's space; unchanged when there is none.
[[nodiscard]] FVector2D PlacementToCanvas(const FOwnerChain& OwnerChain, const FVector2D& Point);
// The point mapped into the space of the first placement that passes the low-level object check;
// unchanged when there is none.
[[nodiscard]] FVector2D CanvasToPlacement(const FOwnerChain& OwnerChain, const FVector2D& Point);
// The same through a key's parent hierarchy; (0, 0) when it holds no placement.
[[nodiscard]] FVector2D KeyPlacementToCanvas(const FBFSelectionKey& Key, const FVector2D& Point);
[[nodiscard]] FVector2D KeyCanvasToPlacement(const FBFSelectionKey& Key, const FVector2D& Point);

// The summed heights of the levels below the chain's last level, in the building that owns it,
// when the chain also holds a placement; otherwise the canvas's selection-plane height (0 without
// a canvas).
[[nodiscard]] float GetKeyElevation(const FOwnerChain& OwnerChain, const UBFDesignCanvas* Canvas);
}
