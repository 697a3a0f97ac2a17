/*
 * Setters for how a primitive is drawn, each storing its value and raising the render state serial
 * through MarkRenderStateDirty. The flag, stencil and sort priority setters do so only when the
 * stored value really changes, so repeating a call costs the renderer nothing. The custom data
 * setter raises it on each write to a valid index.
 */
#include "Platform/Framework/Components/PrimitiveComponent.h"

#include "Platform/Object/Reflection/Registration.h"

#include <algorithm>

void UPrimitiveComponent::SetRenderCustomDepth(bool bValue)
{
	if (bRenderCustomDepth != bValue)
	{
		bRenderCustomDepth = bValue;
		MarkRenderStateDirty();
	}
}

void UPrimitiveComponent::SetRenderOutline(bool bValue)
{
	if (bRenderOutline != bValue)
	{
		bRenderOutline = bValue;
		MarkRenderStateDirty();
	}
}

void UPrimitiveComponent::SetCustomDepthStencilValue(int32 Value)
{
	// Clamped before the comparison, so that 300 counts as 255 and changes nothing when 255 is
	// already stored.
	const int32 Clamped = std::clamp<int32>(Value, 0, 255);
	if (CustomDepthStencilValue != Clamped)
	{
		CustomDepthStencilValue = Clamped;
		MarkRenderStateDirty();
	}
}

void UPrimitiveComponent::SetCustomDepthStencilWriteMask(ERendererStencilMask Mask)
{
	if (CustomDepthStencilWriteMask != Mask)
	{
		CustomDepthStencilWriteMask = Mask;
		MarkRenderStateDirty();
	}
}

void UPrimitiveComponent::SetTranslucentSortPriority(int32 Priority)
{
	if (TranslucencySortPriority != Priority)
	{
		TranslucencySortPriority = Priority;
		MarkRenderStateDirty();
	}
}

void UPrimitiveComponent::SetCustomPrimitiveDataFloat(int32 DataIndex, float Value)
{
	if (DataIndex < 0)
	{
		return;
	}
	if (static_cast<std::size_t>(DataIndex) >= CustomPrimitiveData.size())
	{
		// Writing index 4 into empty data makes five entries, the first four zero. The size never
		// shrinks here.
		CustomPrimitiveData.resize(static_cast<std::size_t>(DataIndex) + 1, 0.0f);
	}
	CustomPrimitiveData[static_cast<std::size_t>(DataIndex)] = Value;
	MarkRenderStateDirty();
}

FBoxSphereBounds UPrimitiveComponent::CalcBounds(const FTransform& LocalToWorld) const
{
	// Zero extent and zero radius; components with geometry override this, and fall back to it
	// when they have nothing to enclose.
	return FBoxSphereBounds(LocalToWorld.GetLocation(), FVector(0.0, 0.0, 0.0), 0.0);
}

IMPLEMENT_CLASS(UPrimitiveComponent, "/Script/Engine")
{
	Class.Property("bTreatAsBackgroundForOcclusion", &ThisClass::bTreatAsBackgroundForOcclusion);
	Class.Property("bUseAsOccluder", &ThisClass::bUseAsOccluder);
	Class.Property("bAlwaysCreatePhysicsState", &ThisClass::bAlwaysCreatePhysicsState);
	// The private fields carry the native-private flag; the public ones above are registered
	// without it.
	Class.Property("bRenderCustomDepth", &ThisClass::bRenderCustomDepth, CPF_NativeAccessSpecifierPrivate);
	Class.Property("CustomDepthStencilValue", &ThisClass::CustomDepthStencilValue, CPF_NativeAccessSpecifierPrivate);
	Class.Property("TranslucencySortPriority", &ThisClass::TranslucencySortPriority, CPF_NativeAccessSpecifierPrivate);
	Class.Property("CustomPrimitiveData", &ThisClass::CustomPrimitiveData, CPF_NativeAccessSpecifierPrivate);
}
