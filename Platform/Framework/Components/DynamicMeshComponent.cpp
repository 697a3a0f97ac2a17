#include "Platform/Framework/Components/DynamicMeshComponent.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UDynamicMeshComponent, "/Script/GeometryFramework")
{
}
