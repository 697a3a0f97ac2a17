// UPanelSlot: where a panel keeps one of its child widgets; each kind of panel has its own slot
// with its own layout data.
#pragma once

#include "Platform/Object/Object.h"

class UPanelSlot : public UObject
{
	DECLARE_CLASS(UPanelSlot, UObject)
};
