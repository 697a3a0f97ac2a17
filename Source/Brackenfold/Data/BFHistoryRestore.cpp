#include "Source/Brackenfold/Data/BFHistoryRestore.h"

#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/Interfaces/BFRestorableData.h"

namespace BFHistoryRestore
{
void RegisterAll(UBFProjectData* Project, const std::vector<UObject*>& Objects)
{
	for (UObject* Object : Objects)
	{
		if (UBFBaseDataObject* DataObject = Cast<UBFBaseDataObject>(Object))
		{
			Project->EnsureObjectRegistered(DataObject);
		}
	}
}

void RegisterAndRestore(UBFProjectData* Project, const std::vector<UObject*>& Objects)
{
	RegisterAll(Project, Objects);
	for (UObject* Object : Objects)
	{
		if (IBFRestorableData* Restorable = Cast<IBFRestorableData>(Object))
		{
			Restorable->RestoreAfterHistoryStep(Project);
		}
	}
}
}
