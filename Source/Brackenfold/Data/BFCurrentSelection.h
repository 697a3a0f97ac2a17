// UBFCurrentSelection: stands in the app state for the persisted current selection.
#pragma once

#include "Source/Brackenfold/Data/BFBaseDataObject.h"

class UBFCurrentSelection : public UBFBaseDataObject
{
	DECLARE_CLASS(UBFCurrentSelection, UBFBaseDataObject)
};
