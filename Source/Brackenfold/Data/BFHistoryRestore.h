// BFHistoryRestore: how objects that come back from the undo history join the project again.
#pragma once

#include <vector>

class UBFProjectData;
class UObject;

namespace BFHistoryRestore
{
// Registers every data object among Objects in the project.
void RegisterAll(UBFProjectData* Project, const std::vector<UObject*>& Objects);
// Registers every data object among Objects in the project, then rebinds each restorable one:
// the registry is not copied with a snapshot.
void RegisterAndRestore(UBFProjectData* Project, const std::vector<UObject*>& Objects);
}
