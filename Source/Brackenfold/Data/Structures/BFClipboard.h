// FBFClipboard: a copied selection: the schema objects of the copied polylines, the key of the object
// that owned the selection, the copied keys by id and the keys of the copied objects.
#pragma once

#include "Platform/Object/ObjectMacros.h"
#include "Source/Brackenfold/Data/Keys/BFWeakRefSelectionKey.h"
#include "Source/Brackenfold/Data/Structures/BFSchemaObjectCollection.h"
#include "Source/Brackenfold/Utils/BFDataObjectKey.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

#include <vector>

struct FBFClipboard
{
	DECLARE_STRUCT(FBFClipboard)

	TBFSchemaObjectCollection<BFSchema::polyline> CopiedPolylines;
	FBFDataObjectKey OwnerKey;
	std::vector<FBFWeakRefSelectionKey> CopiedSelection;
	std::vector<FBFDataObjectKey> CopiedObjectKeys;
};
