/*
 * Reads a polyline's segments as plan coordinates and turns plan points into world positions.
 * Callers combine the steps: Gather for the points, GetPlacement for the transform, Place for each
 * point.
 */
#include "Source/Brackenfold/Components/BFAnnotationSegments.h"

#include "Platform/Framework/Components/ActorComponent.h"
#include "Platform/Framework/Components/SceneComponent.h"
#include "Platform/Framework/GameFramework/Actor.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/Interfaces/BFHasSpatialData.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialGraph.h"

namespace BFAnnotationSegments
{
	std::vector<FSegment> Gather(UObject* SpatialObject, uint64 IncludeMask)
	{
		std::vector<FSegment> Segments;
		IBFHasSpatialData* SpatialData = Cast<IBFHasSpatialData>(SpatialObject);
		if (SpatialData == nullptr)
		{
			return Segments;
		}
		for (const BFSpatialGraph::FSegmentRecord& Record : BFSpatialGraph::GatherSegments(SpatialData, 1, IncludeMask))
		{
			// Copies the coordinates out of the nodes, so the result does not follow later moves.
			Segments.push_back({Record.First->GetNodeCoords(), Record.Second->GetNodeCoords()});
		}
		return Segments;
	}

	FTransform GetPlacement(const UActorComponent* Component)
	{
		// A missing component, owner or root each ends in the identity, which leaves plan
		// coordinates unchanged: (3, 4) is placed at (3, 4, 0).
		const AActor* Owner = Component != nullptr ? Component->GetOwner() : nullptr;
		const USceneComponent* Root = Owner != nullptr ? Owner->GetRootComponent() : nullptr;
		return Root != nullptr ? Root->GetComponentTransform() : FTransform();
	}

	FVector Place(const FTransform& Placement, const FVector2D& Point)
	{
		return Placement.TransformPosition(FVector(Point.X, Point.Y, 0.0));
	}
}
