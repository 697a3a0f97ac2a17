// The clipboard's checks of its keys by id: whether a key still names objects of the project, and
// the new ids of a key's objects after a paste gave them new identities.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Guid.h"
#include "Source/Brackenfold/Data/Keys/BFWeakRefSelectionKey.h"

class UBFProjectData;

namespace BFWeakRefSelectionKeyChecks
{
// Each non-zero id of the main object and the two sub-objects names a live data object of the
// project; zero ids are passed over.
[[nodiscard]] bool IsValid(const FBFWeakRefSelectionKey& Key, const UBFProjectData* Project);
// Replaces each of the three ids that the map holds by its new id; the others stay.
void RemapGuids(FBFWeakRefSelectionKey& Key, const TMap<FGuid, FGuid>& NewIds);
}
