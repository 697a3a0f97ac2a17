// UMaterialParameterCollection: the values every material of the application can read. An empty
// stand-in: an asset can refer to one, nothing reads it yet.
#pragma once

#include "Platform/Object/Object.h"

class UMaterialParameterCollection : public UObject
{
	DECLARE_CLASS(UMaterialParameterCollection, UObject)
};
