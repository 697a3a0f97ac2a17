/*
 * Installs a line renderer in the test world's game instance, so that what the actors under test
 * draw lands in lists a test can drain. A test first makes a polyline through given points under
 * the key plan, then hands it to an actor that is spawned deferred with its keys. That actor draws
 * the groups set on it, or else the centre line of its polyline.
 */
#include "LineComponentTestFixture.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"

#include <gtest/gtest.h>

IMPLEMENT_CLASS(ALineComponentTestActor, "/Script/BrackenfoldTests") {}

std::vector<FBFSegmentGroup> ALineComponentTestActor::GetSegmentsFromData() const
{
	// An empty list set by a test counts as set and yields no groups; the polyline is used just
	// when Groups holds no value.
	if (Groups.has_value())
	{
		return *Groups;
	}
	return {FBFSegmentGroup::CentreOfSpatialSegments(PolyLine)};
}

FLineComponentTestFixture::FLineComponentTestFixture()
{
	auto* GameInstance = Cast<UBFGameInstance>(World()->GetGameInstance());
	Renderer = NewObject<UBFLineBatchComponent>(GameInstance);
	GameInstance->GlobalLineRenderer = Renderer;
}

std::vector<FBFBatchedPoint> FLineComponentTestFixture::TakePoints()
{
	std::vector<FBFBatchedPoint> Points = std::move(Renderer->DepthTestedPoints);
	Points.insert(Points.end(), Renderer->ForegroundPoints.begin(), Renderer->ForegroundPoints.end());
	Renderer->DepthTestedPoints.clear();
	Renderer->ForegroundPoints.clear();
	return Points;
}

UObject* FLineComponentTestFixture::PlanOuter() const
{
	return LevelsA[0]->KeyPlan != nullptr ? static_cast<UObject*>(LevelsA[0]->KeyPlan) : LevelsA[0];
}

UBFPolyLineData* FLineComponentTestFixture::MakePolylineThrough(UClass* RoleClass, const std::vector<FVector2D>& Points, bool bClosed, EObjectFlags Flags)
{
	UBFPolyLineData* PolyLine = MakePolyline(PlanOuter(), RoleClass, static_cast<int32>(Points.size()), Flags);
	for (size_t Index = 0; Index < Points.size(); ++Index)
	{
		PolyLine->GetNodes()[Index]->SetNodeCoords(Points[Index]);
	}
	PolyLine->SetIsClosed(bClosed);
	return PolyLine;
}

ALineComponentTestActor* FLineComponentTestFixture::SpawnLineActor(UBFPolyLineData* PolyLine, const FTransform& Transform)
{
	// Deferred, so that the polyline, keys and focus states are in place before FinishSpawning
	// completes the spawn.
	ALineComponentTestActor* Actor = World()->SpawnActorDeferred<ALineComponentTestActor>(nullptr, Transform);
	Actor->Data = PolyLine;
	Actor->PolyLine = PolyLine;
	Actor->SetOwningDataKeys(OptionA, PlacementA, LevelsA[0]);
	Actor->SetVisibleFocusStates(0xFF);
	Actor->FinishSpawning(Transform);
	return Actor;
}

void ExpectLineBetween(const FBFBatchedLine& Line, const FVector& Start, const FVector& End)
{
	EXPECT_NEAR(Line.StartX, Start.X, 0.01);
	EXPECT_NEAR(Line.StartY, Start.Y, 0.01);
	EXPECT_NEAR(static_cast<float>(Line.StartZ), Start.Z, 0.05);
	EXPECT_NEAR(Line.EndX, End.X, 0.01);
	EXPECT_NEAR(Line.EndY, End.Y, 0.01);
	EXPECT_NEAR(static_cast<float>(Line.EndZ), End.Z, 0.05);
}
