// FBFClipboard: a copied selection: the schema objects of the copied polylines, the key of the object
// that owned the selection, the copied keys by id and the containers above that owner (root first)
// as the copy found them.
#pragma once

#include "Platform/Object/ObjectMacros.h"
#include "Source/Brackenfold/Data/Keys/BFWeakRefSelectionKey.h"
#include "Source/Brackenfold/Data/Structures/BFSchemaObjectCollection.h"
#include "Source/Brackenfold/Utils/BFDataObjectKey.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

#include <vector>

class UBFBaseDataObject;
class UBFProjectData;

struct FBFClipboard
{
	DECLARE_STRUCT(FBFClipboard)

	TBFSchemaObjectCollection<BFSchema::polyline> CopiedPolylines;
	FBFDataObjectKey OwnerKey;
	std::vector<FBFWeakRefSelectionKey> CopiedSelection;
	std::vector<FBFDataObjectKey> OwnerPath;

	// Appends the objects of OwnerPath, resolved in the project from the last entry to the first;
	// false at the first entry that is zero or names no object (what was resolved stays appended).
	bool ResolveOwnerChain(const UBFProjectData* Project, std::vector<UBFBaseDataObject*>& OutChain) const;
};
