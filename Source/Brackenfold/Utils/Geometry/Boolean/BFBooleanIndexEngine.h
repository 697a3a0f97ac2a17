// FBFBooleanIndexEngine: the phases of FBFBooleanEngine::Compute on the dense indices of an
// FBFBooleanArena. Each phase is the one of the same name on FBFBooleanEngineState, step for step
// and in the same orders, so the two give the same vertices, loops, faces and results; this one
// hashes no GUID after the inputs are entered and allocates nothing once its arena has grown.
#pragma once

#include "Source/Brackenfold/Utils/Geometry/BFPolygon2D.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFBooleanArena.h"

#include <vector>

class FBFBooleanIndexEngine
{
public:
	static void AddPolygons(const std::vector<FBFPolygon2D>& Polygons, FBFBooleanArena& Arena);
	static void BuildConnectivity(FBFBooleanArena& Arena);
	static void SplitIntersections(FBFBooleanArena& Arena);
	static void ResolveGraph(FBFBooleanArena& Arena);

	// False, with the same report as the GUID-keyed engine, when the half-edges are inconsistent or
	// a walk does not close.
	static bool BuildEdgeIndex(FBFBooleanArena& Arena);
	static bool LinkFaces(FBFBooleanArena& Arena);
	static void ExtractFaces(FBFBooleanArena& Arena);
	static void BuildContainmentTree(FBFBooleanArena& Arena);

	[[nodiscard]] static std::vector<FBFPolygon2D> CollectOuterBoundaries(FBFBooleanArena& Arena);
	[[nodiscard]] static std::vector<FBFPolygon2D> CollectFacesWithHoles(FBFBooleanArena& Arena, std::vector<uint8>& OutRepeatsInputHole);

	// The tail positions of a loop, in loop order, into Out.
	static void GetLoopPoints(const FBFBooleanArena& Arena, int32 Loop, std::vector<FVector2D>& Out);
};
