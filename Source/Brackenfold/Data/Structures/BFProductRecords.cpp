#include "Platform/Object/CoreStructs.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/Structures/BFLegacyStructuralConfiguration.h"
#include "Source/Brackenfold/Data/Structures/BFProductAndVariantPool.h"
#include "Source/Brackenfold/Data/Structures/BFProductAssembly.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstancePool.h"

IMPLEMENT_STRUCT(FBFLegacyStructuralConfiguration, "/Script/Brackenfold")
{
	Struct.Property("LegacyDefaultFloorThickness", &ThisStruct::LegacyDefaultFloorThickness);
	Struct.Property("LegacyDefaultFacadeThickness", &ThisStruct::LegacyDefaultFacadeThickness);
	Struct.Property("LegacyDefaultDemisingWallThickness", &ThisStruct::LegacyDefaultDemisingWallThickness);
	Struct.Property("LegacyDefaultPartitionWallThickness", &ThisStruct::LegacyDefaultPartitionWallThickness);
	Struct.Property("LegacyDefaultCoreWallThickness", &ThisStruct::LegacyDefaultCoreWallThickness);
	Struct.Property("LegacyDefaultCoreDimensions", &ThisStruct::LegacyDefaultCoreDimensions);
}

IMPLEMENT_STRUCT(FBFProductAssembly, "/Script/Brackenfold")
{
	Struct.Property("InstanceId", &ThisStruct::InstanceId);
}

IMPLEMENT_STRUCT(FBFProductInstancePool, "/Script/Brackenfold")
{
}

IMPLEMENT_STRUCT(FBFProductAndVariantPool, "/Script/Brackenfold")
{
}
