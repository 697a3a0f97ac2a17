// The transform of an object in a spatial root's space, built only as far as the walk needs, against
// the transform the root's whole graph gives.
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Tools/Utils/BFRootSpaceTransform.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialGraph.h"
#include "tests/Source/Brackenfold/Tools/SelectStateScene.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
class RootSpaceTransform : public FSelectStateScene
{
};

TEST_F(RootSpaceTransform, IsTheWholeGraphsTransformForEveryDepthAndNoneForAnObjectOutside)
{
	Placement->SetTransform(FTransform(FRotator(0.0, 30.0, 0.0), FVector(500.0, -200.0, 0.0)));
	std::vector<UObject*> Targets = {Option, Placement, Building, Level, KeyPlan, Levels.back()};
	// Enough lines that the level's plan lies past the first nodes the walk builds.
	for (int32 Index = 0; Index < 150; ++Index)
	{
		UBFPolyLineData* Line =
			UBFPolyLineData::CreatePolyLine(KeyPlan, UBFSpatialPolylineRole::StaticClass(), false, {{100.0 * Index, 0.0}, {100.0 * Index, 50.0}});
		KeyPlan->KeyplanItems.Add(Line);
		if (Index == 140)
		{
			Targets.push_back(Line);
		}
	}
	Targets.push_back(Tools());
	for (IBFHasSpatialData* Root : {Cast<IBFHasSpatialData>(Option), Cast<IBFHasSpatialData>(Building)})
	{
		ASSERT_NE(Root, nullptr);
		const FBFSpatialGraph Whole = BFSpatialGraph::Build(Root, -1, /*bFollowReferences=*/true);
		for (const UObject* Target : Targets)
		{
			const FTransform Expected = BFSpatialGraph::GetRootSpaceTransform(Whole, Target);
			EXPECT_TRUE(BFRootSpaceTransform::Find(Root, Target).Equals(Expected, 1e-9)) << Target->GetName();
		}
	}
	EXPECT_FALSE(BFSpatialGraph::GetRootSpaceTransform(Cast<IBFHasSpatialData>(Option), Level).Equals(FTransform(), 1e-6))
		<< "the placement moves the level";
}
}
