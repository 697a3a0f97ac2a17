// FBFProjectHistoryEntry: one undo step: what the edit was, the tool that made it, when, and a
// duplicate of the whole project or of one key plan as it was before.
#pragma once

#include "Platform/Core/Time/DateTime.h"
#include "Platform/Object/ObjectMacros.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Platform/Object/Pointers/SubclassOf.h"

#include <string>

class UBFKeyPlanData;
class UBFProjectData;
class UObject;

struct FBFProjectHistoryEntry
{
	DECLARE_STRUCT(FBFProjectHistoryEntry)

	std::string Description;
	// The tool class that made the edit, or none.
	TSubclassOf<UObject> Tool;
	FDateTime Timestamp;
	TObjectPtr<UBFProjectData> EntryProjectData;
	TObjectPtr<UBFKeyPlanData> EntryKeyplanData;
};
