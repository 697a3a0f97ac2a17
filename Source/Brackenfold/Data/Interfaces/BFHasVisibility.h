// IBFHasVisibility: registered with the reflection system; no class implements it and no code asks for it.
#pragma once

#include "Platform/Object/Interface.h"

class UBFHasVisibility : public UInterface
{
	DECLARE_CLASS(UBFHasVisibility, UInterface)
};

class IBFHasVisibility
{
	DECLARE_INTERFACE(IBFHasVisibility, UBFHasVisibility)
};
