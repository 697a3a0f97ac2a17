/*
 * Holds the parts of the page adapter that need no template: a GUID lookup that checks the class
 * of what it finds, and the activity mark for page events.
 */
#include "Source/Brackenfold/UI/Controllers/BFGenericBindingsController.h"

#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/BFUserActivityTracker.h"

namespace BFBindingsAdapter
{
UBFBaseDataObject* FindRegistered(const UBFProjectData& Project, const std::string& Text, const UClass* Expected)
{
	FGuid Guid;
	if (!FGuid::Parse(Text, Guid))
	{
		Guid = FGuid();
	}
	UBFBaseDataObject* Found = Project.FindObjectByGuid(Guid);
	if (Found == nullptr)
	{
		return nullptr;
	}
	// The typed overload of FindRegistered does a static_cast on the result and depends on this
	// test.
	if (!Found->IsA(Expected))
	{
		BF_REPORT_FAILED_ASSERTION("The page named %s, a %s, where a %s was expected", Guid.ToString().c_str(), Found->GetClass()->GetName().c_str(),
			Expected->GetName().c_str());
		return nullptr;
	}
	return Found;
}

void MarkPageEvent()
{
	FBFUserActivityTracker::MarkActivityIfInstalled();
}
}
