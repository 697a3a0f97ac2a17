// UStaticMesh: a static mesh asset. An empty stand-in: records can refer to one, nothing here draws it yet.
#pragma once

#include "Platform/Object/Object.h"

class UStaticMesh : public UObject
{
	DECLARE_CLASS(UStaticMesh, UObject)
};
