// USceneComponent: a component with a place in the world. Its relative transform is relative to the
// component it is attached to (or to the world without one); its world transform is kept up to date
// through the attachment tree (child world = relative * parent world).
#pragma once

#include "Platform/Core/Math/Rotator.h"
#include "Platform/Core/Math/Transform.h"
#include "Platform/Core/Math/Vector.h"
#include "Platform/Framework/Components/ActorComponent.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Platform/Object/ObjectMacros.h"

#include <vector>

enum class EComponentMobility : uint8
{
	Static,
	Stationary,
	Movable,
};
DECLARE_ENUM(EComponentMobility)

enum class EAttachmentRule : uint8
{
	KeepRelative,
	KeepWorld,
	SnapToTarget,
};

struct FAttachmentTransformRules
{
	EAttachmentRule LocationRule = EAttachmentRule::KeepRelative;
	EAttachmentRule RotationRule = EAttachmentRule::KeepRelative;
	EAttachmentRule ScaleRule = EAttachmentRule::KeepRelative;

	static const FAttachmentTransformRules KeepRelativeTransform;
	static const FAttachmentTransformRules KeepWorldTransform;
	static const FAttachmentTransformRules SnapToTargetNotIncludingScale;
	static const FAttachmentTransformRules SnapToTargetIncludingScale;
};

struct FDetachmentTransformRules
{
	// Keep the world transform (true) or the relative one (false).
	bool bKeepWorld = true;

	static const FDetachmentTransformRules KeepRelativeTransform;
	static const FDetachmentTransformRules KeepWorldTransform;
};

class USceneComponent : public UActorComponent
{
	DECLARE_CLASS(USceneComponent, UActorComponent)

	EComponentMobility Mobility = EComponentMobility::Movable;
	bool bVisible = true;
	bool bHiddenInGame = false;

	const FVector& GetRelativeLocation() const { return RelativeLocation; }
	const FRotator& GetRelativeRotation() const { return RelativeRotation; }
	const FVector& GetRelativeScale3D() const { return RelativeScale3D; }
	FTransform GetRelativeTransform() const;
	void SetRelativeLocation(const FVector& NewLocation);
	void SetRelativeRotation(const FRotator& NewRotation);
	void SetRelativeScale3D(const FVector& NewScale);
	void SetRelativeTransform(const FTransform& NewTransform);
	void SetRelativeLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation);

	const FTransform& GetComponentTransform() const { return ComponentToWorld; }
	FVector GetComponentLocation() const { return ComponentToWorld.GetTranslation(); }
	FQuat GetComponentQuat() const { return ComponentToWorld.GetRotation(); }
	FRotator GetComponentRotation() const { return ComponentToWorld.Rotator(); }
	FVector GetComponentScale() const { return ComponentToWorld.GetScale3D(); }
	FVector GetForwardVector() const { return ComponentToWorld.GetRotation().GetAxisX(); }
	FVector GetRightVector() const { return ComponentToWorld.GetRotation().GetAxisY(); }
	FVector GetUpVector() const { return ComponentToWorld.GetRotation().GetAxisZ(); }

	void SetWorldTransform(const FTransform& NewTransform);
	void SetWorldLocation(const FVector& NewLocation);
	void SetWorldRotation(const FRotator& NewRotation);
	void SetWorldScale3D(const FVector& NewScale);
	void SetWorldLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation);

	// The parent to attach to, set in a constructor before the component is registered.
	void SetupAttachment(USceneComponent* InParent);
	// False when the attachment would make a cycle.
	bool AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& Rules);
	void DetachFromComponent(const FDetachmentTransformRules& Rules);
	USceneComponent* GetAttachParent() const { return AttachParent; }
	const std::vector<TObjectPtr<USceneComponent>>& GetAttachChildren() const { return AttachChildren; }
	bool IsAttachedTo(const USceneComponent* Component) const;

	void SetMobility(EComponentMobility NewMobility) { Mobility = NewMobility; }
	void SetVisibility(bool bNewVisibility, bool bPropagateToChildren = false);
	bool IsVisible() const { return bVisible && !bHiddenInGame; }

	// Recomputes the world transform of this component and everything attached below it.
	void UpdateComponentToWorld();

	void OnUnregister() override;
	void OnComponentDestroyed(bool bDestroyingHierarchy) override;

private:
	FVector RelativeLocation;
	FRotator RelativeRotation;
	FVector RelativeScale3D = FVector(1.0, 1.0, 1.0);
	TObjectPtr<USceneComponent> AttachParent;
	std::vector<TObjectPtr<USceneComponent>> AttachChildren;
	FTransform ComponentToWorld;

};
