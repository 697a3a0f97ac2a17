#include "Platform/Framework/Engine/MaterialParameterCollection.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UMaterialParameterCollection, "/Script/Engine")
{
}
