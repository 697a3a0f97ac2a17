/*
 * Checks what a building does when it is told that one of its members changed. A change of the
 * default level height is published through the broker and runs the area and products pipelines
 * once each, while another member does neither. The pipeline probes come from the base fixture,
 * and a stashed building publishes without launching them.
 */
#include "BuildingOwnerFixture.h"

#include "Platform/Object/Reflection/Class.h"

namespace
{
class BuildingHeightReaction : public BuildingOwnerFixture
{
protected:
	BuildingHeightReaction()
	{
		// Without deferral the callback runs during the publication, so a test can read the count
		// straight after reporting a change.
		Owner->Broker->Subscribe(Building, FGuid(1, 2, 3, 4))
			.WithObjectFilter(Building)
			.OnChangeTypes(0x60)
			.SetDeferToEventEnd(false)
			.SetCallback([this](UBFBaseDataObject*) { ++Publications; })
			.Done();
	}

	// Setting a value does not publish by itself, so the tests report the change separately. The
	// member is found by its reflected name, which must match the declaration exactly.
	void ReportChange(const char* Member)
	{
		Building->OnBrackenfoldPropertyChanged(UBFBuildingData::StaticClass()->FindPropertyByName(Member));
	}

	int32 Publications = 0;
};

TEST_F(BuildingHeightReaction, DefaultLevelHeightPublishesOnceAndQueuesBothPipelines)
{
	Building->SetDefaultLevelHeight(400.0f);
	EXPECT_EQ(Publications, 0);
	ReportChange("DefaultLevelHeight");
	EXPECT_EQ(Publications, 1);
	EXPECT_EQ(AreaRuns->Runs, 1);
	EXPECT_EQ(ProductRuns->Runs, 1);
}

TEST_F(BuildingHeightReaction, OtherMembersLaunchNothing)
{
	ReportChange("BuildingDescription");
	EXPECT_EQ(Publications, 0);
	EXPECT_EQ(AreaRuns->Runs, 0);
	EXPECT_EQ(ProductRuns->Runs, 0);
}
}

namespace
{
TEST_F(BuildingHeightReaction, AStashedBuildingPublishesButLaunchesNoPipeline)
{
	Owner->StashedBuildings.Add(Building->GetObjectId(), FBFStashedBuildingData());
	ReportChange("DefaultLevelHeight");
	EXPECT_EQ(Publications, 1);
	EXPECT_EQ(AreaRuns->Runs, 0);
	EXPECT_EQ(ProductRuns->Runs, 0);
}
}
