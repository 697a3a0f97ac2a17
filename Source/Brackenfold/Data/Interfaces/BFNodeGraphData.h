// IBFNodeGraphData: registered with the reflection system; no class implements it and no code asks for it.
#pragma once

#include "Platform/Object/Interface.h"

class UBFNodeGraphData : public UInterface
{
	DECLARE_CLASS(UBFNodeGraphData, UInterface)
};

class IBFNodeGraphData
{
	DECLARE_INTERFACE(IBFNodeGraphData, UBFNodeGraphData)
};
