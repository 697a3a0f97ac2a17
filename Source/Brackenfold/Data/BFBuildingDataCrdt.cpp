// The building design in the shared document: its writer and its change path.
#include "Source/Brackenfold/Data/BFBuildingData.h"

#include "Source/Brackenfold/Data/BFCrdtPathParts.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/Geometry/BFGuidUtils.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

FBFCrdtChangePath UBFBuildingData::GetChangePath() const
{
	const UBFProjectData* Project = GetProjectData(false);
	FBFCrdtChangePath Path = Project != nullptr ? Project->GetChangePath() : FBFCrdtChangePath();
	const FGuid Id = GetObjectId();
	Path.AddKeyAndId("buildingDesigns", Id, BFCrdtPathParts::MakeWriter(this),
		BFCrdtPathParts::MakeResolver([Id](UBFProjectData& Found) { return Found.FindObjectByGuid<UBFBuildingData>(Id) != nullptr; }));
	return Path;
}

std::shared_ptr<BFSchema::building> UBFBuildingData::WriteCrdtObject() const
{
	if (IsStashed())
	{
		const FBFStashedBuildingData* Stashed = GetDataOwner()->StashedBuildings.Find(GetObjectId());
		if (auto Kept = Stashed != nullptr ? std::dynamic_pointer_cast<BFSchema::building>(Stashed->SharedStateObject) : nullptr)
		{
			return Kept;
		}
		// Without a kept object the building is written from what it holds.
		BF_REPORT_FAILED_ASSERTION("UBFBuildingData::WriteCrdtObject: stashed building %s has no stored object", GetObjectId().ToString().c_str());
	}
	auto Object = BFSchema::building::Create();
	Object->Id = GetObjectId();
	Object->Description = BuildingDescription;
	Object->LowestFloorNumber = LowestFloorNumber;
	Object->DefaultLevelHeight = DefaultLevelHeight;
	Object->GravitySolutionHash = LastGravityResultsHash;
	Object->ProductInstancesLastUpdatedAt = ProductInstancesLastUpdatedAt;
	Object->CreationTime = static_cast<int32>(static_cast<uint32>(CreationTime));
	if (CalculatedData != nullptr)
	{
		Object->CalculatedData->Id = CalculatedData->GetObjectId();
		Object->CalculatedData->FootprintArea = CalculatedData->BuildingFootprintArea;
	}
	else
	{
		Object->CalculatedData->Id = FBFGuidUtils::HashString(GetObjectId(), std::string_view("buildingCalculatedData"));
	}
	for (const TObjectPtr<UBFKeyPlanData>& KeyPlan : KeyPlans)
	{
		if (KeyPlan != nullptr)
		{
			Object->KeyPlans.Add(KeyPlan->WriteCrdtObject());
		}
	}
	for (const TObjectPtr<UBFLevelData>& Level : Levels)
	{
		if (Level != nullptr)
		{
			Object->Levels.push_back(Level->WriteCrdtObject());
		}
	}
	return Object;
}

void UBFBuildingData::RemoveKeyPlan(UBFKeyPlanData* KeyPlan)
{
	std::erase(KeyPlans, KeyPlan);
}
