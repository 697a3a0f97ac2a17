#include "BuildingOwnerFixture.h"

#include <string>
#include <vector>

namespace
{
class DataObjectSubscriptions : public BuildingOwnerFixture
{
protected:
	DataObjectSubscriptions() { Building->SubscribeToChanges(); }
};

TEST_F(DataObjectSubscriptions, AddingALevelUpdatesTheBuildingAreaAtOnce)
{
	std::vector<std::string> Heard;
	Building->OnBuildingAreaChanged.AddLambda([&](UBFBuildingData*) { Heard.push_back("area"); });
	Building->OnChanged.AddLambda([&](UBFBaseDataObject*) { Heard.push_back("changed"); });

	UBFLevelData* Level = NewObject<UBFLevelData>(Building);
	Building->AddLevel(Level);
	Level->RegisterAsNewObject();

	EXPECT_EQ(Heard, (std::vector<std::string>{"area", "changed"}));
	const std::vector<FBFQueuedBuilding> Areas = FBFBuildingAreaPipelineManager::Get().TakeQueued();
	ASSERT_EQ(Areas.size(), 1u);
	EXPECT_EQ(Areas[0].Building.Get(), Building);
	EXPECT_TRUE(Areas[0].bPrune);
	EXPECT_EQ(FBFStructuralProductsPipelineManager::Get().TakeQueued().size(), 1u);
}
}
