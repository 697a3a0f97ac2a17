// A data object that can be moved, turned and scaled and writes down every call, so that the
// transform operation's arguments can be read back.
#pragma once

#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/Interfaces/BFMoveableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFRotatableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFScalableData.h"

#include <optional>
#include <vector>

// Each override appends its arguments in call order and reports success without changing the
// object itself. The keys are dropped, so a test can check the arguments but not which parts were
// addressed.
class UTransformTestTarget : public UBFBaseDataObject, public IBFMoveableData, public IBFRotatableData, public IBFScalableData
{
	DECLARE_CLASS(UTransformTestTarget, UBFBaseDataObject)

public:
	struct FScale
	{
		FVector Origin;
		float Factor = 0.0f;
		// Empty when the caller gave no direction, which keeps that case apart from a zero vector.
		std::optional<FVector2D> Direction;
	};
	struct FRotation
	{
		FVector Pivot;
		float Angle = 0.0f;
	};

	using IBFMoveableData::OffsetObjectPosition;
	bool OffsetObjectPosition(const std::vector<FBFSelectionKey>& Keys, const FVector& Offset) override
	{
		(void)Keys;
		Offsets.push_back(Offset);
		return true;
	}
	bool RotateObject(std::vector<FBFSelectionKey> Keys, const FVector& Pivot, float AngleDegrees) override
	{
		(void)Keys;
		Rotations.push_back({Pivot, AngleDegrees});
		return true;
	}
	bool ScaleObject(std::vector<FBFSelectionKey> Keys, const FVector& Origin, float Factor, std::optional<FVector2D> Direction) override
	{
		(void)Keys;
		Scales.push_back({Origin, Factor, Direction});
		return true;
	}

	// The lists are not cleared between calls; a test that reuses a target has to allow for the
	// earlier entries.
	std::vector<FVector> Offsets;
	std::vector<FRotation> Rotations;
	std::vector<FScale> Scales;
};
