// FBFPlanarEdgeLoop: one closed face loop of a half-edge graph: its half-edge keys in walking order,
// the box of its tail positions and its enclosed area, cached once computed (-1 until then).
// As a set element it is keyed by its loop key alone.
#pragma once

#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Box2D.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFEdgeLoopKey.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFPlanarGraph.h"

#include <vector>

struct FBFPlanarEdgeLoop
{
	FBFEdgeLoopKey Key;
	FBox2D Bounds;
	float Area = -1.0f;

	[[nodiscard]] int32 Num() const { return static_cast<int32>(Key.HalfEdges.size()); }

	// The tail positions of the half-edges, in loop order.
	[[nodiscard]] std::vector<FVector2D> GetPoints(const FBFPlanarGraph& Graph) const;
	// The area in single precision, computed once: later calls return the cached value even when
	// the graph has changed since.
	float GetArea(const FBFPlanarGraph& Graph);
};

struct FBFPlanarEdgeLoopKeyFuncs : BaseKeyFuncs<FBFPlanarEdgeLoop, FBFEdgeLoopKey>
{
	static const FBFEdgeLoopKey& GetSetKey(const FBFPlanarEdgeLoop& Loop) { return Loop.Key; }
	static bool Matches(const FBFEdgeLoopKey& A, const FBFEdgeLoopKey& B) { return A == B; }
	static uint32 GetKeyHash(const FBFEdgeLoopKey& Key) { return GetTypeHash(Key); }
};

using FBFPlanarEdgeLoopSet = TSet<FBFPlanarEdgeLoop, FBFPlanarEdgeLoopKeyFuncs>;
