// IBFHasDeleteableData: registered with the reflection system; no class implements it and no code asks for it.
#pragma once

#include "Platform/Object/Interface.h"

class UBFHasDeleteableData : public UInterface
{
	DECLARE_CLASS(UBFHasDeleteableData, UInterface)
};

class IBFHasDeleteableData
{
	DECLARE_INTERFACE(IBFHasDeleteableData, UBFHasDeleteableData)
};
