// UBFAbstractMouseFilter: an abstract base for filters of mouse input. Nothing derives from it yet.
#pragma once

#include "Platform/Object/Object.h"

class UBFAbstractMouseFilter : public UObject
{
	DECLARE_CLASS(UBFAbstractMouseFilter, UObject)
};
