// UBFLibraryData: the project's library: its product pool and its space types.
#pragma once

#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFSpaceTypeData.h"
#include "Source/Brackenfold/Data/Structures/BFProductAndVariantPool.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypesFwd.h"

#include <vector>

class UBFLibraryData : public UBFBaseDataObject
{
	DECLARE_CLASS(UBFLibraryData, UBFBaseDataObject)

public:
	// Products and variants as the document has them; its space types updated in place or added
	// (none is removed here).
	void UpdateFromCrdt(const BFSchema::library& Object);

	FBFProductAndVariantPool ProductPool;
	std::vector<TObjectPtr<UBFSpaceTypeData>> ProjectSpaceTypes;
};
