// FBFWallJointsStage: where walls meet, once per key-plan level group on its first level: a joint
// polygon bounded by the wall faces (triangulated for display), every wall's centre line trimmed to
// the joints at its ends, and per wall face the point where it ends at each joint; all of it then
// copied to the group's other levels with their own layer instances. Worker stage.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFWallRecord.h"
#include "Source/Brackenfold/Utils/Geometry/BFPolygon2D.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFGuidPairKey.h"

#include <vector>

class FBFStructuralProductsPipelineData;
struct FBFBooleanArena;

class FBFWallJointsStage : public FBFPipelineStage
{
public:
	// Joints larger than this either way belong to nearly parallel walls and are not made.
	static constexpr double MaxJointSize = 320.0;

	// The wall records by their two vertex ids (the wall id, then its end's id).
	using FWallsByVertexPair = TMap<FBFGuidPairKey, FBFWallRecord>;
	// The joint polygon at each arrangement vertex that got one, by the vertex's index.
	using FJointPolygonsByVertex = TMap<int32, FBFPolygon2D>;

	explicit FBFWallJointsStage(FBFStructuralProductsPipelineData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return true; }
	bool Execute(UBFBaseDataObject*) override;

	void BuildWallArrangement(int32 LevelIndex, FBFBooleanArena& Arena, FWallsByVertexPair& WallsByVertexPair);
	[[nodiscard]] FJointPolygonsByVertex CalculateJointPolygons(
		int32 LevelIndex, bool bDrawDebugGeometry, const FBFBooleanArena& Arena, const FWallsByVertexPair& WallsByVertexPair);
	void TrimWalls(
		int32 LevelIndex, const FBFBooleanArena& Arena, const FJointPolygonsByVertex& JointPolygons, const FWallsByVertexPair& WallsByVertexPair);
	void CopyToGroupLevels(int32 LevelIndex, std::vector<int32> LevelGroup);

	FBFStructuralProductsPipelineData* Data = nullptr;
};
