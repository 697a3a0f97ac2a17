/*
 * Keeps each component's cached world transform in line with its relative transform and its
 * parent. The relative values are the source: world setters convert to them, and a change ends in
 * UpdateComponentToWorld, which recomputes the cache and walks down the children. Attaching and
 * detaching edit both sides of the link, AttachParent and the parent's AttachChildren, which must
 * agree. Cycles are refused before linking, because the walks up and down the tree would otherwise
 * never end.
 */
#include "Platform/Framework/Components/SceneComponent.h"

#include "Platform/Object/Reflection/Registration.h"

#include <algorithm>

IMPLEMENT_ENUM(EComponentMobility, "/Script/Engine")
{
	Enum.Value("Static", EComponentMobility::Static);
	Enum.Value("Stationary", EComponentMobility::Stationary);
	Enum.Value("Movable", EComponentMobility::Movable);
}

IMPLEMENT_CLASS(USceneComponent, "/Script/Engine")
{
	Class.Property("AttachParent", &ThisClass::AttachParent, CPF_Transient);
	Class.Property("AttachChildren", &ThisClass::AttachChildren, CPF_Transient);
	Class.Property("RelativeLocation", &ThisClass::RelativeLocation, CPF_Edit | CPF_BlueprintReadOnly);
	Class.Property("RelativeRotation", &ThisClass::RelativeRotation, CPF_Edit | CPF_BlueprintReadOnly);
	Class.Property("RelativeScale3D", &ThisClass::RelativeScale3D, CPF_Edit | CPF_BlueprintReadOnly);
	Class.Property("Mobility", &ThisClass::Mobility, CPF_Edit);
	Class.Property("bVisible", &ThisClass::bVisible, CPF_Edit);
	Class.Property("bHiddenInGame", &ThisClass::bHiddenInGame, CPF_Edit);
}

// The values stand in the order location, rotation, scale.
const FAttachmentTransformRules FAttachmentTransformRules::KeepRelativeTransform{
	EAttachmentRule::KeepRelative, EAttachmentRule::KeepRelative, EAttachmentRule::KeepRelative};
const FAttachmentTransformRules FAttachmentTransformRules::KeepWorldTransform{
	EAttachmentRule::KeepWorld, EAttachmentRule::KeepWorld, EAttachmentRule::KeepWorld};
// Takes the target's location and rotation but keeps the component's own world scale.
const FAttachmentTransformRules FAttachmentTransformRules::SnapToTargetNotIncludingScale{
	EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget, EAttachmentRule::KeepWorld};
const FAttachmentTransformRules FAttachmentTransformRules::SnapToTargetIncludingScale{
	EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget};
const FDetachmentTransformRules FDetachmentTransformRules::KeepRelativeTransform{false};
const FDetachmentTransformRules FDetachmentTransformRules::KeepWorldTransform{true};

FTransform USceneComponent::GetRelativeTransform() const
{
	return FTransform(RelativeRotation, RelativeLocation, RelativeScale3D);
}

void USceneComponent::SetRelativeLocation(const FVector& NewLocation)
{
	RelativeLocation = NewLocation;
	UpdateComponentToWorld();
}

void USceneComponent::SetRelativeRotation(const FRotator& NewRotation)
{
	RelativeRotation = NewRotation;
	UpdateComponentToWorld();
}

void USceneComponent::SetRelativeScale3D(const FVector& NewScale)
{
	RelativeScale3D = NewScale;
	UpdateComponentToWorld();
}

void USceneComponent::SetRelativeTransform(const FTransform& NewTransform)
{
	RelativeLocation = NewTransform.GetTranslation();
	// Kept as a rotator, so a quaternion of not quite unit length is normalised first.
	RelativeRotation = NewTransform.GetRotation().GetNormalized().Rotator();
	RelativeScale3D = NewTransform.GetScale3D();
	UpdateComponentToWorld();
}

void USceneComponent::SetRelativeLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation)
{
	// Both values are set before the one update, so the subtree is recomputed once rather than
	// twice.
	RelativeLocation = NewLocation;
	RelativeRotation = NewRotation;
	UpdateComponentToWorld();
}

void USceneComponent::SetWorldTransform(const FTransform& NewTransform)
{
	// Divides out the parent's transform: under an unrotated, unscaled parent at x = 100, a world
	// x of 150 is stored as a relative 50. Reads the parent's cached transform, which must be
	// current.
	SetRelativeTransform(AttachParent ? NewTransform.GetRelativeTransform(AttachParent->GetComponentTransform()) : NewTransform);
}

void USceneComponent::SetWorldLocation(const FVector& NewLocation)
{
	// Starts from the cached world transform, so world rotation and scale carry over while the
	// location is replaced.
	FTransform World = ComponentToWorld;
	World.SetTranslation(NewLocation);
	SetWorldTransform(World);
}

void USceneComponent::SetWorldRotation(const FRotator& NewRotation)
{
	FTransform World = ComponentToWorld;
	World.SetRotation(NewRotation.Quaternion());
	SetWorldTransform(World);
}

void USceneComponent::SetWorldScale3D(const FVector& NewScale)
{
	FTransform World = ComponentToWorld;
	World.SetScale3D(NewScale);
	SetWorldTransform(World);
}

void USceneComponent::SetWorldLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation)
{
	FTransform World = ComponentToWorld;
	World.SetTranslation(NewLocation);
	World.SetRotation(NewRotation.Quaternion());
	SetWorldTransform(World);
}

// Links to the parent and leaves the relative values alone, so the component may move in the
// world. Null unlinks it. A request that would make a cycle is silently ignored.
void USceneComponent::SetupAttachment(USceneComponent* InParent)
{
	if (InParent == this || (InParent && InParent->IsAttachedTo(this)))
	{
		return;
	}
	if (AttachParent)
	{
		// Must run before AttachParent is overwritten, or the old parent would keep this in its
		// list and go on updating it.
		std::erase(AttachParent->AttachChildren, this);
	}
	AttachParent = InParent;
	if (InParent)
	{
		InParent->AttachChildren.push_back(this);
	}
	UpdateComponentToWorld();
}

bool USceneComponent::IsAttachedTo(const USceneComponent* Component) const
{
	// Starts at the parent, so a component does not count as attached to itself; callers test that
	// case separately.
	for (const USceneComponent* Parent = AttachParent; Parent; Parent = Parent->AttachParent)
	{
		if (Parent == Component)
		{
			return true;
		}
	}
	return false;
}

bool USceneComponent::AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& Rules)
{
	if (Parent == nullptr || Parent == this || Parent->IsAttachedTo(this))
	{
		return false;
	}
	// Taken before SetupAttachment, which recomputes ComponentToWorld under the new parent.
	const FTransform OldWorld = ComponentToWorld;
	SetupAttachment(Parent);
	const FTransform ParentWorld = Parent->GetComponentTransform();
	const FTransform KeptRelative = OldWorld.GetRelativeTransform(ParentWorld);
	// Chooses location, rotation and scale independently. With the parent at x = 100, unrotated
	// and unscaled, and the component at relative 30 and world 150: KeepRelative leaves 30 (world
	// 130), KeepWorld gives 50 (world 150), SnapToTarget gives 0 (world 100).
	auto Pick = [](EAttachmentRule Rule, const auto& Relative, const auto& World, const auto& Snapped) {
		return Rule == EAttachmentRule::KeepRelative ? Relative : Rule == EAttachmentRule::KeepWorld ? World : Snapped;
	};
	RelativeLocation = Pick(Rules.LocationRule, RelativeLocation, KeptRelative.GetTranslation(), FVector());
	RelativeRotation = Pick(Rules.RotationRule, RelativeRotation, KeptRelative.Rotator(), FRotator());
	RelativeScale3D = Pick(Rules.ScaleRule, RelativeScale3D, KeptRelative.GetScale3D(), FVector(1.0, 1.0, 1.0));
	// A second update is needed, as the one in SetupAttachment used the relative values from
	// before the rules were applied.
	UpdateComponentToWorld();
	return true;
}

void USceneComponent::DetachFromComponent(const FDetachmentTransformRules& Rules)
{
	if (AttachParent == nullptr)
	{
		return;
	}
	const FTransform OldWorld = ComponentToWorld;
	std::erase(AttachParent->AttachChildren, this);
	AttachParent = nullptr;
	if (Rules.bKeepWorld)
	{
		// With the parent already cleared, relative and world are the same, so storing the old
		// world transform as relative keeps the component in place.
		SetRelativeTransform(OldWorld);
	}
	else
	{
		UpdateComponentToWorld();
	}
}

void USceneComponent::SetVisibility(bool bNewVisibility, bool bPropagateToChildren)
{
	bVisible = bNewVisibility;
	if (bPropagateToChildren)
	{
		for (USceneComponent* Child : AttachChildren)
		{
			if (Child)
			{
				// Passes true on, so the whole subtree takes the value, not only the direct
				// children.
				Child->SetVisibility(bNewVisibility, true);
			}
		}
	}
}

void USceneComponent::UpdateComponentToWorld()
{
	// The child's transform is on the left, so it applies before the parent's. The parent's cache
	// must already be right, which the recursion ensures by updating a component before its
	// children.
	ComponentToWorld = AttachParent ? GetRelativeTransform() * AttachParent->GetComponentTransform() : GetRelativeTransform();
	for (USceneComponent* Child : AttachChildren)
	{
		if (Child)
		{
			Child->UpdateComponentToWorld();
		}
	}
}

void USceneComponent::OnUnregister()
{
	UActorComponent::OnUnregister();
}

void USceneComponent::OnComponentDestroyed(bool bDestroyingHierarchy)
{
	// Children stay where they are in the world.
	const std::vector<TObjectPtr<USceneComponent>> Children = AttachChildren;
	// Walks a copy, since each detach erases the child from AttachChildren and would invalidate
	// the iteration.
	for (USceneComponent* Child : Children)
	{
		if (Child)
		{
			Child->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
		}
	}
	DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
	UActorComponent::OnComponentDestroyed(bDestroyingHierarchy);
}
