#include "Source/Brackenfold/Data/BFNodeData.h"

#include "Platform/Object/CoreStructs.h"
#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UBFNodeData, "/Script/Brackenfold")
{
	Class.Interface<IBFDeleteableData>();
	Class.Property("NodeCoords", &ThisClass::NodeCoords, CPF_NativeAccessSpecifierPrivate);
}
