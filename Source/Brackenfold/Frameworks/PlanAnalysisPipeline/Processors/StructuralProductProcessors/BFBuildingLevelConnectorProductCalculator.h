// FBFBuildingLevelConnectorProductCalculator: at every point node of a key-plan level group's first
// level where beams meet columns, other beams or structural walls, decides which connectors the
// group's levels get (notched and unnotched beam-to-column, beam-to-beam, beam-to-wall), which
// instances are only recorded as connected, and which structural errors are reported instead;
// and builds those connectors on every level of the group, trimming the beams they serve. A key
// plan whose frames cross gets an error per level and nothing else. One group at a time, on one
// thread.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Data/Structures/BFStructuralProductPrecursor.h"
#include "Source/Brackenfold/Enums/BFStructuralErrorCode.h"
#include "Source/Brackenfold/Enums/BFStructuralRole.h"

#include <optional>
#include <vector>

class FBFStructuralProductsPipelineData;
struct FBFLevelConnectorNodeContext;
struct FBFProductVariant;

class FBFBuildingLevelConnectorProductCalculator
{
public:
	explicit FBFBuildingLevelConnectorProductCalculator(FBFStructuralProductsPipelineData& InData)
		: Data(InData)
	{
	}

	void CalculateLevelGroup(std::vector<int32> LevelGroup);
	// Records, for every instance at a node with two or more, all of them (itself included) in the
	// run's connected instances, on every level of the group.
	void CollectConnectedInstances(std::vector<int32> LevelGroup);

	// The four rule sets: a column with beams ending at it; a column with beams passing over it;
	// beams ending on beams that pass; beams ending at a structural wall.
	void ConnectColumnAndEndingBeams(FBFLevelConnectorNodeContext& Context);
	void ConnectColumnAndBeamsThrough(FBFLevelConnectorNodeContext& Context);
	void ConnectEndingBeamsToBeams(FBFLevelConnectorNodeContext& Context);
	void ConnectEndingBeamsToWall(FBFLevelConnectorNodeContext& Context);

	// Records A and B as connected on every level of the group.
	void ConnectInstances(FBFProductInstance& A, FBFProductInstance& B, const FBFLevelConnectorNodeContext& Context);

	[[nodiscard]] bool IsBeamAlignedWithColumn(FBFProductInstance& Beam, const FBFProductInstance& Column) const;
	[[nodiscard]] bool IsConnectorPrecursorNotched(const FBFProductInstance& Instance, int32 LevelIndex, EBFStructuralRole Role) const;
	[[nodiscard]] bool IsBeamOnClockwiseSide(const FBFProductInstance& Beam, FBFProductInstance& Column) const;

	// The connector creators, each making one connector per level of the group at the node point.
	void CreateNotchedColumnConnectors(std::vector<int32> LevelGroup, FBFProductInstance& Column, std::vector<FBFProductInstance*> Beams,
		const FVector2D& Point);
	void CreateBeamToColumnConnector(std::vector<int32> LevelGroup, FBFProductInstance& Column, FBFProductInstance& Beam, const FVector2D& Point);
	void CreateBeamToBeamConnector(std::vector<int32> LevelGroup, FBFProductInstance& Carrier, FBFProductInstance& Carried, const FVector2D& Point);
	void CreateBeamToWallConnector(std::vector<int32> LevelGroup, FBFProductInstance& Wall, FBFProductInstance& Beam, const FVector2D& Point);

private:
	[[nodiscard]] std::optional<FBFStructuralProductPrecursor> FindPrecursor(
		const FBFProductInstance& Instance, EBFStructuralRole Role, int32 LevelIndex) const;
	[[nodiscard]] const FBFProductVariant* FindVariant(const FGuid& VariantId) const;
	void Report(EBFStructuralErrorCode Code, FBFProductInstance& Instance, const FBFLevelConnectorNodeContext& Context);
	// A beam-to-column connector where the beam's assembly offers one, else a plain connection.
	void ConnectBeamToColumn(FBFProductInstance& Column, FBFProductInstance& Beam, const FBFLevelConnectorNodeContext& Context);

	// A connector of the role serving the beam at the point, not yet finalised; none, with a
	// report, when the beam's assembly lacks the precursor or the library its variant.
	struct FConnectorStart
	{
		FBFProductInstance Connector;
		FBFStructuralProductPrecursor Precursor;
		// From the served beam's end at the node towards its far end.
		FVector2D Away;
	};
	[[nodiscard]] std::optional<FConnectorStart> StartConnector(
		const std::vector<int32>& LevelGroup, FBFProductInstance& Served, EBFStructuralRole Role, const FVector2D& Point, bool bFromPhysical);
	// The ids of the counterparts on the level, in order; false, with a report, when one is missing.
	bool CounterpartIds(const std::vector<FBFProductInstance*>& Instances, int32 RepresentativeLevel, int32 LevelIndex,
		std::vector<FGuid>& OutIds) const;
	void AddToLevel(FBFProductInstance& Connector, int32 LevelIndex);

	FBFStructuralProductsPipelineData& Data;
};
