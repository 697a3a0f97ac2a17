// Test objects for the spatial cache: a spatial object that places its polylines by a transform
// and lists spatial children, with a cache hook, inside a project of registered data objects.
#pragma once

#include "Platform/Core/Math/Transform.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/Interfaces/BFHasSpatialCacheHook.h"
#include "Source/Brackenfold/Data/Interfaces/BFHasSpatialData.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCacheElement.h"

#include <optional>
#include <vector>

class UBFTestSpatialObject : public UBFBaseDataObject, public IBFHasSpatialData, public IBFHasSpatialCacheHook
{
	DECLARE_CLASS(UBFTestSpatialObject, UBFBaseDataObject)

public:
	struct FPolyline
	{
		UBFPolyLineData* Polyline = nullptr;
		uint64 Attributes = 0;
	};

	bool GetSpatialGeometry(std::vector<FBFSpatialCacheResult>& OutGeometry) const override;
	uint8 GetSpatialChildren(std::vector<IBFHasSpatialData*>& OutChildren, bool /*bFollowReferences*/) const override;
	bool GetSpatialTransform(FTransform& OutTransform) const override;

	std::vector<FPolyline> Polylines;
	std::vector<IBFHasSpatialData*> Children;
	std::optional<FTransform> Transform;
};

// A project with helpers that make registered nodes and polylines.
struct FBFSpatialTestProject
{
	FBFSpatialTestProject();

	UBFNodeData* MakeNode(const FVector2D& Coords);
	// A polyline over new nodes; a closed one repeats its first node at the end of its records.
	UBFPolyLineData* MakePolyline(const std::vector<FVector2D>& Points, bool bClosed);
	UBFTestSpatialObject* MakeSpatialObject();

	UBFProjectData* Project = nullptr;
};

// An element between two points at an elevation, with fresh ids.
FBFSpatialCacheElement MakeTestElement(const FVector2f& Start, const FVector2f& End, double Elevation = 0.0, uint64 Attributes = 0);
