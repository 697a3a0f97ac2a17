#include "Source/Brackenfold/Data/BFBaseDataObject.h"

#include "Platform/Object/CoreStructs.h"
#include "Platform/Object/Reflection/Registration.h"

UBFBaseDataObject::UBFBaseDataObject()
	: ObjectId(FGuid::NewGuid())
{
}

std::string UBFBaseDataObject::GetFriendlyName() const
{
	return std::string();
}

IMPLEMENT_CLASS(UBFBaseDataObject, "/Script/Brackenfold")
{
	Class.Property("ObjectId", &ThisClass::ObjectId, CPF_NativeAccessSpecifierPrivate);
}
