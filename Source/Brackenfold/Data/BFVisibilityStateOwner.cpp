#include "Source/Brackenfold/Data/BFVisibilityStateOwner.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UBFVisibilityStateOwner, "/Script/Brackenfold")
{
	Class.Interface<IBFRestorableData>();
}
