/*
 * Looks the project up from this object's world on every request instead of keeping a pointer,
 * then answers with its JSON text, or with a failed response when there is no project.
 */
#include "Source/Brackenfold/UI/BFOutlinerUI.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Utils/BFJsonUtils.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"

IMPLEMENT_CLASS(UBFOutlinerUI, "/Script/Brackenfold")
{
	Class.Function("GetProjectRootData", &ThisClass::GetProjectRootData);
}

FBFBindingCallbackResponse UBFOutlinerUI::GetProjectRootData()
{
	const UBFProjectData* Project = BFWorldAccess::GetProjectData(this);
	if (Project == nullptr)
	{
		return FBFBindingCallbackResponse::Failed();
	}
	return FBFBindingCallbackResponse::Succeeded(BFJsonUtils::ToJsonString(*Project));
}
