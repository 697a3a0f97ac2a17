// UBFVisibilityStateOwner: holds the project's persisted visibility state.
#pragma once

#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/Interfaces/BFRestorableData.h"

class UBFVisibilityStateOwner : public UBFBaseDataObject, public IBFRestorableData
{
	DECLARE_CLASS(UBFVisibilityStateOwner, UBFBaseDataObject)
};
