/*
 * Puts an object back into a project after a history step, doing nothing without a project or a
 * base data object.
 */
#include "Source/Brackenfold/Data/Interfaces/BFRestorableData.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFProjectData.h"

void IBFRestorableData::RestoreAfterHistoryStep(UBFProjectData* Project)
{
	UBFBaseDataObject* Object = Cast<UBFBaseDataObject>(CastDetail::ToObject(this));
	if (Object == nullptr || Project == nullptr)
	{
		return;
	}
	// Registration comes first, so the project knows the object when its events are bound.
	Project->EnsureObjectRegistered(Object);
	Object->BindDataEvents(Project);
}

IMPLEMENT_CLASS(UBFRestorableData, "/Script/Brackenfold")
{
}
