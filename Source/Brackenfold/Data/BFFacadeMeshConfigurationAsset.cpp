/*
 * Registers the asset base as abstract, so only derived classes are instantiated.
 */
#include "Source/Brackenfold/Data/BFFacadeMeshConfigurationAsset.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UBFFacadeMeshConfigurationAsset, "/Script/Brackenfold")
{
	Class.Flags(CLASS_Abstract);
}
