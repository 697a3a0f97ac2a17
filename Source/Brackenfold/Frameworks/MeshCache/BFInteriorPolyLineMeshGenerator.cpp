/*
 * Builds the walls along an interior polyline and finds out where its open ends run into other
 * walls. GatherSource reads the polyline and its container into plain values, including up to two
 * junctions, and BuildMesh hands those to the shared wall builder. Gathering therefore comes
 * first, and again whenever the polyline or the key's values change.
 */
#include "Source/Brackenfold/Frameworks/MeshCache/BFInteriorPolyLineMeshGenerator.h"

#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Enums/BFPolylineAttributes.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshGeneratorUtils.h"
#include "Source/Brackenfold/Utils/BFDataObjectKey.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCacheQuery.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialUtils.h"

#include <algorithm>

namespace
{
	constexpr int32 JunctionResultLimit = 2048;
	constexpr int32 JunctionInitialSize = 1;

	// The wall-generating segment of the container nearest to End, other than the polyline's own,
	// when End lies within a unit of its interior (more than a unit from both its ends).
	std::optional<FBFWallJunction> FindJunction(const UBFKeyPlanData* Container, const UBFPolyLineData* Polyline, const FVector2D& End)
	{
		// The polyline's own segments are excluded because they touch End at distance zero and
		// would hide the neighbouring wall.
		const std::optional<FBFSpatialCacheResult> Hit =
			BFSpatialUtils::MakeSpatialQueryContext(Container, /*bTopOfLevel=*/false, /*bRebuild=*/false)
				.WithAttributes(static_cast<uint64>(EBFPolylineAttributes::GeneratesWallMesh))
				.ExcludingObject(FBFDataObjectKey(Polyline))
				.FindNearestToPoint(Polyline, End, JunctionResultLimit, JunctionInitialSize);
		if (!Hit || Hit->Entries.size() < 2)
		{
			return std::nullopt;
		}
		const UBFNodeData* NodeA = Hit->Entries[0].Node.Get();
		const UBFNodeData* NodeB = Hit->Entries[1].Node.Get();
		if (NodeA == nullptr || NodeB == nullptr)
		{
			return std::nullopt;
		}
		const FVector2D A = NodeA->GetNodeCoords();
		const FVector2D B = NodeB->GetNodeCoords();
		const FVector2D Segment = B - A;
		const double LengthSquared = Segment.SizeSquared();
		// Projects End onto the segment, clamped to its ends. With A (0, 0), B (100, 0) and End
		// (40, 0.5), T is 0.4 and Closest is (40, 0): 0.25 from End when squared and far from both
		// ends, so it is a junction. A segment of no length gives T 0, so Closest is A and the
		// test below fails.
		const double T = LengthSquared > 0.0 ? std::clamp(((End - A) | Segment) / LengthSquared, 0.0, 1.0) : 0.0;
		const FVector2D Closest = A + Segment * T;
		const double Limit = FBFInteriorPolyLineMeshGenerator::JunctionDistance * FBFInteriorPolyLineMeshGenerator::JunctionDistance;
		if (FVector2D::DistSquared(End, Closest) <= Limit && FVector2D::DistSquared(Closest, A) > Limit
			&& FVector2D::DistSquared(Closest, B) > Limit)
		{
			return FBFWallJunction{A, B};
		}
		return std::nullopt;
	}
}

FBFInteriorPolyLineMeshGenerator& FBFInteriorPolyLineMeshGenerator::BuildMesh()
{
	Sections = std::make_shared<FBFMeshSelectionSections>();
	BFMeshGeneratorUtils::BuildInteriorWalls(*this, *this, *Sections);
	return *this;
}

bool FBFInteriorPolyLineMeshGenerator::GatherSource()
{
	UBFPolyLineData* Source = Polyline.Get();
	if (Source == nullptr)
	{
		return false;
	}
	NodeChain = BFMeshGeneratorUtils::GatherNodeChain(Source);
	NodePositions.clear();
	for (const FBFNodeChainPoint& Node : NodeChain)
	{
		NodePositions.push_back(Node.Point);
	}
	bIsClosed = Source->IsClosed();
	StartJunction.reset();
	EndJunction.reset();
	// A closed polyline has no free ends, and a single node makes no wall that could meet another.
	if (!bIsClosed && NodeChain.size() >= 2)
	{
		// A missing container costs only the junctions; the walls are still gathered.
		if (const UBFKeyPlanData* Plan = Container.Get())
		{
			StartJunction = FindJunction(Plan, Source, NodeChain.front().Point);
			EndJunction = FindJunction(Plan, Source, NodeChain.back().Point);
		}
	}
	// The key's values are copied only here, so a later change to Thickness or Height reaches
	// these fields with the next gather.
	WallThickness = Thickness;
	WallHeight = Height;
	Alignment = EBFWallAlignment::Centre;
	return true;
}
