// FBFSnapQuery: what the snap gatherers ask the snappable objects on one plane: the cursor's point
// there (with the transforms that brought it into the asked object's space), an optional second
// point that perpendicular feet are taken from, the snap radius, the visibility state whose
// layers decide what may be snapped to, the keys that never snap and a copy of the cursor.
#pragma once

#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Plane.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKey.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityState.h"
#include "Source/Brackenfold/Utils/Cursor/BFCursorContext.h"
#include "Source/Brackenfold/Utils/Cursor/BFPlanePoint.h"

#include <optional>

class FBFFarPolylineMemo;

struct FBFSnapQuery
{
	FBFPlanePoint CursorPoint;
	// The first placed inference point, when there is one.
	std::optional<FVector2D> InferenceOrigin;
	// The snap radius in world units.
	float Tolerance = 0.0f;
	FBFVisibilityState Visibility;
	TWeakObjectPtr<UObject> RootFocus;
	float GridTolerance = 0.0f;
	// Keys that never snap; none when null.
	const TSet<FBFSelectionKey>* ExcludedKeys = nullptr;
	FPlane Plane = FPlane(0.0, 0.0, 1.0, 0.0);
	FBFCursorContext Cursor;
	// Polylines whose nodes all lie farther than the radius are passed over without being asked in
	// full; false asks every one (the same records, only slower).
	bool bPassOverFarPolylines = true;
	// Where set, the far polylines' answers are kept there for the asker's next pass over the same
	// objects, which it makes while nothing moves (points, then segments); null works them out at
	// each ask.
	FBFFarPolylineMemo* FarPolylines = nullptr;
	// A key plan asks only the polylines its snap index finds near the cursor (the same records);
	// false asks every one in turn. Only while far polylines are passed over.
	bool bThroughKeyPlanIndex = true;
	// Visibility's visible layers, worked out once by an asker that passes the query to many
	// polylines as it stands; unset, each works them out from Visibility.
	std::optional<uint64> VisibleLayers;

	uint64 GetVisibleLayers() const { return VisibleLayers.has_value() ? *VisibleLayers : Visibility.GetVisibleLayers(); }
};
