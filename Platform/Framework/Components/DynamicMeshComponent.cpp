#include "Platform/Framework/Components/DynamicMeshComponent.h"

#include "Platform/Object/Reflection/Registration.h"

#include <algorithm>

void UDynamicMeshComponent::SetCustomDepthStencilValue(int32 Value) { CustomDepthStencilValue = std::clamp<int32>(Value, 0, 255); }

IMPLEMENT_CLASS(UDynamicMeshComponent, "/Script/GeometryFramework")
{
	Class.Property("CustomDepthStencilValue", &ThisClass::CustomDepthStencilValue, CPF_NativeAccessSpecifierPrivate);
}
