// Shared figures of the gravity tests: product instances of a role laid between plan points, the
// pool of a level that holds them, and an error list set up as a takedown run's.
#pragma once

#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Vector.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstancePool.h"
#include "Source/Brackenfold/Utils/BFDataObjectKey.h"
#include "Source/Brackenfold/Utils/ProcessingPipeline/BFPipelineErrorList.h"

#include <initializer_list>
#include <vector>

namespace GravityTest
{
// An instance of the role at the plan points, at height Z; a column also gets its top, 300 above.
inline FBFProductInstance MakeInstance(EBFStructuralRole Role, std::initializer_list<FVector2D> Points, double Z = 0.0)
{
	FBFProductInstance Instance;
	Instance.InstanceId = FGuid::NewGuid();
	Instance.Role = Role;
	std::vector<FVector> Positions;
	for (const FVector2D& Point : Points)
	{
		Positions.emplace_back(Point.X, Point.Y, Z);
	}
	if (Role == EBFStructuralRole::Column && Positions.size() == 1)
	{
		Positions.emplace_back(Positions[0].X, Positions[0].Y, Z + 300.0);
	}
	Instance.PhysicalPositions = Positions;
	Instance.SetLogicalPositions(std::move(Positions));
	return Instance;
}

// A rectangular floor from Min to Max.
inline FBFProductInstance MakeTopping(
	const FVector2D& Min, const FVector2D& Max, EBFStructuralRole Role = EBFStructuralRole::StructuralTopping, double Z = 0.0)
{
	return MakeInstance(Role, {Min, FVector2D(Max.X, Min.Y), Max, FVector2D(Min.X, Max.Y)}, Z);
}

inline FBFProductInstance MakeStructuralWall(const FVector2D& Start, const FVector2D& End, EBFFramingType FramingType = EBFFramingType::Continuous)
{
	FBFProductInstance Wall = MakeInstance(EBFStructuralRole::StructuralWall, {Start, End});
	Wall.bIsGravityStructure = true;
	Wall.FramingType = FramingType;
	return Wall;
}

// A connector at the point that joins the listed instances.
inline FBFProductInstance MakeConnector(
	EBFStructuralRole Role, const FVector2D& Point, std::initializer_list<const FBFProductInstance*> Joined, double Z = 0.0)
{
	FBFProductInstance Connector = MakeInstance(Role, {Point}, Z);
	for (const FBFProductInstance* Instance : Joined)
	{
		Connector.ConnectedInstanceIds.push_back(Instance->InstanceId);
	}
	return Connector;
}

// The instances of one level, held by the level's pool as the pipeline holds them.
class FTestLevel
{
public:
	FBFProductInstance* Add(const FBFProductInstance& Instance)
	{
		FBFProductInstance* Stored = Pool.Add(Instance);
		Instances.push_back(Stored);
		return Stored;
	}

	FBFProductInstancePool Pool;
	std::vector<FBFProductInstance*> Instances;
};

inline void SetUpErrorList(FBFPipelineErrorList& Errors)
{
	Errors.SourceKind = 3;
	Errors.OwnerKey = FBFDataObjectKey(FGuid(1, 2, 3, 4));
}

inline std::vector<FBFPipelineError> AllErrors(const FBFPipelineErrorList& Errors)
{
	std::vector<FBFPipelineError> All;
	for (const auto& [SourceId, List] : Errors.Errors)
	{
		All.insert(All.end(), List.begin(), List.end());
	}
	return All;
}
}
