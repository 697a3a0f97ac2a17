// IBFBaseDataHook: the base of the data-object hooks.
#pragma once

#include "Platform/Object/Interface.h"

class UBFBaseDataHook : public UInterface
{
	DECLARE_CLASS(UBFBaseDataHook, UInterface)
};

class IBFBaseDataHook
{
	DECLARE_INTERFACE(IBFBaseDataHook, UBFBaseDataHook)
};
