// Which focusable a data object belongs to, for hover and selection.
#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFFocusableDataObject.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"

UBFFocusableDataObject* UBFBaseDataObject::GetOwningFocusable(UBFFocusManager* FocusManager) const
{
	UObject* Outer = GetOuter();
	if (UBFFocusableDataObject* Focusable = Cast<UBFFocusableDataObject>(Outer))
	{
		return Focusable;
	}
	// A key plan is shared by levels: its objects belong to the level in focus that shows it.
	const UBFKeyPlanData* KeyPlan = Cast<UBFKeyPlanData>(Outer);
	if (KeyPlan == nullptr || FocusManager == nullptr)
	{
		return nullptr;
	}
	UBFLevelData* Level = FocusManager->GetLevelInFocusChain(GetProjectData(/*bThroughDataOwner=*/false));
	return Level != nullptr && Level->KeyPlan == KeyPlan ? Level : nullptr;
}
