// The line components' world: the data-visualisation tests' world with a line renderer, and an
// actor whose segment groups a test can set.
#pragma once

#include "DataVizTestFixture.h"
#include "Source/Brackenfold/Components/BFBatchedLine.h"
#include "Source/Brackenfold/Components/BFLineBatchComponent.h"

#include <optional>
#include <vector>

// Draws the groups a test gives it, else the centre line of its polyline.
class ALineComponentTestActor : public ADataVizTestActor
{
	DECLARE_CLASS(ALineComponentTestActor, ADataVizTestActor)

public:
	std::vector<FBFSegmentGroup> GetSegmentsFromData() const override;

	std::optional<std::vector<FBFSegmentGroup>> Groups;
};

class FLineComponentTestFixture : public FDataVizTestFixture
{
protected:
	FLineComponentTestFixture();

	UBFLineBatchComponent* LineRenderer() const { return Renderer; }
	// The lines queued since the last call.
	std::vector<FBFBatchedLine> TakeLines() { return Renderer->TakeLines(); }
	// The points of both lists queued since the last call.
	std::vector<FBFBatchedPoint> TakePoints();
	// A polyline through the points under the first level's key plan (the level without one).
	UBFPolyLineData* MakePolylineThrough(UClass* RoleClass, const std::vector<FVector2D>& Points, bool bClosed = false, EObjectFlags Flags = RF_NoFlags);
	// Spawned at the transform with the keys of option A, placement A and its first level, shown in
	// every focus state.
	ALineComponentTestActor* SpawnLineActor(UBFPolyLineData* PolyLine, const FTransform& Transform = FTransform());
	// The level's key plan, or the level without one.
	UObject* PlanOuter() const;

private:
	UBFLineBatchComponent* Renderer = nullptr;
};

// Line coordinates to a hundredth.
void ExpectLineBetween(const FBFBatchedLine& Line, const FVector& Start, const FVector& End);
