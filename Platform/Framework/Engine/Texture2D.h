// UTexture2D: a 2D texture. An empty stand-in: records can refer to one, nothing here draws it yet.
#pragma once

#include "Platform/Object/Object.h"

class UTexture2D : public UObject
{
	DECLARE_CLASS(UTexture2D, UObject)
};
