// Adding, inserting and reordering a building's levels, as the workspace state's level commands do.
#include "Source/Brackenfold/Data/BFBuildingData.h"

#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"

#include <algorithm>

// Puts new levels into the building's list and moves existing ones, where the position in the list
// is the order from bottom to top. Adding is inserting at the current count.
UBFLevelData* UBFBuildingData::AddLevel(const std::string& Name, UBFKeyPlanData* KeyPlan)
{
	return InsertLevel(Name, KeyPlan, static_cast<int32>(GetLevels().size()));
}

UBFLevelData* UBFBuildingData::InsertLevel(const std::string& Name, UBFKeyPlanData* KeyPlan, int32 Index)
{
	// Called for its side effect: it unstashes the building, so that the direct uses of Levels
	// below see the real list.
	GetLevels();
	UBFLevelData* Level = UBFLevelData::CreateLevel(GetProjectData(/*bThroughDataOwner=*/false), this, KeyPlan, Name);
	const int32 Count = static_cast<int32>(Levels.size());
	if (Index < Count)
	{
		Levels.emplace(Levels.begin() + std::max(Index, 0), Level);
	}
	else
	{
		Levels.emplace_back(Level);
	}
	NoteLevelsChanged();
	return Level;
}

void UBFBuildingData::MoveLevel(UBFLevelData* Level, int32 Offset)
{
	UBFDataObjectChangeBroker* Broker = GetChangeBroker();
	FBFChangeBrokerBatchScope Batch(Broker);
	GetLevels();
	const auto Found = std::find(Levels.begin(), Levels.end(), Level);
	if (Found == Levels.end())
	{
		BF_REPORT_FAILED_ASSERTION("The level to move is not a level of this building");
		return;
	}
	const int32 From = static_cast<int32>(Found - Levels.begin());
	const int32 Count = static_cast<int32>(Levels.size());
	// The target is an index into the list after the level is taken out. With four levels, moving
	// index 1 by 5 gives min(6, 3) = 3, the end of the remaining three; moving it by -3 gives -2,
	// raised to 0.
	const int32 To = std::max(std::min(From + Offset, Count - 1), 0);
	Levels.erase(Found);
	Levels.emplace(Levels.begin() + To, Level);
	if (Broker != nullptr)
	{
		Broker->RequestSnapshotUpdateOf(this);
	}
}
