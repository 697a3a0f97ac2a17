// BFHistoryRestore: how objects that come back from the undo history join the project again.
#pragma once

#include <vector>

class UBFBaseDataObject;
class UBFKeyPlanData;
class UBFProjectData;
class UObject;

namespace BFHistoryRestore
{
// Registers every data object among Objects in the project.
void RegisterAll(UBFProjectData* Project, const std::vector<UObject*>& Objects);
// Registers every data object among Objects in the project, then rebinds each restorable one:
// the registry is not copied with a snapshot.
void RegisterAndRestore(UBFProjectData* Project, const std::vector<UObject*>& Objects);
// A child new in the key plan's lists (a canvas item, a space, a deck region): it and what it holds
// registered and restored, bound to the key plan, a polyline also to the levels that show the key plan.
void BindKeyPlanChild(UBFBaseDataObject* Child, UBFKeyPlanData& KeyPlan, UBFProjectData& Project);
}
