#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Frameworks/Pipelines/BFBuildingAreaPipelineManager.h"
#include "Source/Brackenfold/Frameworks/Pipelines/BFStructuralProductsPipelineManager.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
class DataObjectSubscriptions : public ::testing::Test
{
protected:
	DataObjectSubscriptions()
	{
		Owner->AddToRoot();
		Owner->InitializeComponent();
		Owner->ProjectData = NewObject<UBFProjectData>(Owner);
		Building = NewObject<UBFBuildingData>(Owner->ProjectData);
		Owner->ProjectData->BuildingDesigns.emplace_back(Building);
		Building->RegisterAsNewObject();
		Owner->Broker->RequestSnapshotUpdate();
		Building->SubscribeToChanges();
		FBFBuildingAreaPipelineManager::Get().TakeQueued();
		FBFStructuralProductsPipelineManager::Get().TakeQueued();
	}
	~DataObjectSubscriptions() override { Owner->RemoveFromRoot(); }

	FBFScopedFeatureFlags Flags{""};
	UBFDataOwner* Owner = NewObject<UBFDataOwner>();
	UBFBuildingData* Building = nullptr;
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
