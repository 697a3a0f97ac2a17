// IBFInferenceable: registered with the reflection system; no class implements it and no code asks for it.
#pragma once

#include "Platform/Object/Interface.h"

class UBFInferenceable : public UInterface
{
	DECLARE_CLASS(UBFInferenceable, UInterface)
};

class IBFInferenceable
{
	DECLARE_INTERFACE(IBFInferenceable, UBFInferenceable)
};
