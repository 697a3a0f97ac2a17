// FBFVerticalConnectorProductsStage: joins what stands on each level to what lies below it. A
// column on the lowest level stands on the foundation; higher up on a column, else on a beam, else
// on a floor of the level below. A wall on the lowest level stands on the foundation; higher up on
// the continuous walls below it where they run, and on the floor along the rest. Connectors are
// made where the assemblies offer them, else columns and beams are joined directly. Levels in
// order, lowest first, on one thread. Worker stage.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Enums/BFStructuralRole.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

class FBFStructuralProductsPipelineData;
struct FBFProductInstance;
struct FBFWallSegmentNode;

class FBFVerticalConnectorProductsStage : public FBFPipelineStage
{
public:
	// Most connectors one stretch of wall gets; the interval between them is document data.
	static constexpr int32 MaxConnectorsPerStretch = 10000;

	explicit FBFVerticalConnectorProductsStage(FBFStructuralProductsPipelineData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return true; }
	bool Execute(UBFBaseDataObject*) override;

	void ConnectColumns();
	void ConnectWalls();
	// The connectors of the role along the stretch from Start to End of a wall line on the level.
	void PlaceWallConnectors(const FBFWallSegmentNode& Line, int32 LevelIndex, EBFStructuralRole Role, const FVector2D& Start, const FVector2D& End);

	FBFStructuralProductsPipelineData* Data = nullptr;

private:
	void ConnectColumnToColumn(FBFProductInstance& Lower, FBFProductInstance& Upper, int32 UpperLevel);
	void ConnectColumnToBeam(FBFProductInstance& Beam, FBFProductInstance& Upper, int32 UpperLevel);
	// The foundation (on level 0) or floor connector of a column, from its own level's assembly.
	void ConnectColumnToGround(FBFProductInstance& Column, int32 LevelIndex, EBFStructuralRole Role);
	[[nodiscard]] bool StandsOnFloor(const FVector2D& Point, int32 LowerLevel) const;
	void RecordConnection(const FBFProductInstance& A, const FBFProductInstance& B);
};
