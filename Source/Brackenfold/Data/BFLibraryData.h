// UBFLibraryData: the project's library: its product pool and its space types.
#pragma once

#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFSpaceTypeData.h"
#include "Source/Brackenfold/Data/Structures/BFProductAndVariantPool.h"

#include <vector>

class UBFLibraryData : public UBFBaseDataObject
{
	DECLARE_CLASS(UBFLibraryData, UBFBaseDataObject)

public:
	FBFProductAndVariantPool ProductPool;
	std::vector<TObjectPtr<UBFSpaceTypeData>> ProjectSpaceTypes;
};
