// UPrimitiveComponent: a scene component the renderer draws. It holds how it is drawn beside its
// geometry: custom depth and its stencil value (0..255), the translucent sort priority, the custom
// primitive data the materials read, its collision profile and its part in occlusion culling.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/BoxSphereBounds.h"
#include "Platform/Core/String/Name.h"
#include "Platform/Framework/Components/SceneComponent.h"

#include <vector>

enum class ERendererStencilMask : uint8
{
	ERSM_Default,
	ERSM_255,
	ERSM_1,
	ERSM_2,
	ERSM_4,
	ERSM_8,
	ERSM_16,
	ERSM_32,
	ERSM_64,
	ERSM_128,
};

class UPrimitiveComponent : public USceneComponent
{
	DECLARE_CLASS(UPrimitiveComponent, USceneComponent)

public:
	void SetRenderCustomDepth(bool bValue);
	bool GetRenderCustomDepth() const { return bRenderCustomDepth; }
	// Clamped to 0..255.
	void SetCustomDepthStencilValue(int32 Value);
	int32 GetCustomDepthStencilValue() const { return CustomDepthStencilValue; }
	void SetCustomDepthStencilWriteMask(ERendererStencilMask Mask);
	ERendererStencilMask GetCustomDepthStencilWriteMask() const { return CustomDepthStencilWriteMask; }
	// The renderer draws a line around the primitive's silhouette, over everything.
	void SetRenderOutline(bool bValue);
	bool GetRenderOutline() const { return bRenderOutline; }
	void SetTranslucentSortPriority(int32 Priority);
	int32 GetTranslucentSortPriority() const { return TranslucencySortPriority; }

	// Grows the data with zeros to reach the index; a negative index changes nothing.
	void SetCustomPrimitiveDataFloat(int32 DataIndex, float Value);
	const std::vector<float>& GetCustomPrimitiveData() const { return CustomPrimitiveData; }

	void SetCollisionProfileName(FName ProfileName) { CollisionProfileName = ProfileName; }
	FName GetCollisionProfileName() const { return CollisionProfileName; }
	void SetGenerateOverlapEvents(bool bValue) { bGenerateOverlapEvents = bValue; }
	bool GetGenerateOverlapEvents() const { return bGenerateOverlapEvents; }

	// The bounds of what is drawn, in world space for the given transform; a point at its origin
	// for a component without geometry.
	virtual FBoxSphereBounds CalcBounds(const FTransform& LocalToWorld) const;

	// What is drawn changed: the renderer takes it again.
	void MarkRenderStateDirty() { ++RenderStateSerial; }
	uint32 GetRenderStateSerial() const { return RenderStateSerial; }

	bool bTreatAsBackgroundForOcclusion = false;
	bool bUseAsOccluder = false;
	bool bAlwaysCreatePhysicsState = false;

private:
	bool bRenderCustomDepth = false;
	bool bRenderOutline = false;
	int32 CustomDepthStencilValue = 0;
	ERendererStencilMask CustomDepthStencilWriteMask = ERendererStencilMask::ERSM_Default;
	int32 TranslucencySortPriority = 0;
	std::vector<float> CustomPrimitiveData;
	FName CollisionProfileName = FName("NoCollision");
	bool bGenerateOverlapEvents = true;
	uint32 RenderStateSerial = 0;
};
