/*
 * Keeps at most one underlay image actor for a data actor, working only through the slots that the
 * implementer hands out by address. Setting an image or ensuring one leads to
 * SpawnImageUnderlayActor, which fills the actor slot, and removing the image leads to
 * DestroyImageUnderlayActor, which empties it. Spawning is refused while the slot is filled, so a
 * change of image has to pass through the removal first. A null slot address is reported as a
 * failed assertion, while an empty slot is an ordinary state.
 */
#include "Source/Brackenfold/Actors/DataViz/Interfaces/BFHasUnderlayImage.h"

#include "Platform/Core/Misc/AssertionMacros.h"
#include "Platform/Framework/Components/SceneComponent.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Object/Casts.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/DataViz/BFReferenceUnderlayImageActor.h"
#include "Source/Brackenfold/Data/BFReferenceUnderlayImageData.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"

// Null when the implementer is not an AActor; SpawnImageUnderlayActor then finds no world and
// spawns nothing.
AActor* IBFHasUnderlayImage::_getUObject() const { return Cast<AActor>(CastDetail::ToObject(this)); }

// An implementer must override this, as it must GetImageData and SetFocusableOnImageActor: the
// bodies here only raise a fatal error.
TObjectPtr<ABFReferenceUnderlayImageActor>* IBFHasUnderlayImage::GetImageUnderlayActorPointer()
{
	LowLevelFatalError("Pure virtual not implemented (%s)", "IBFHasUnderlayImage::GetImageUnderlayActorPointer");
	return nullptr;
}

TObjectPtr<UBFReferenceUnderlayImageData>* IBFHasUnderlayImage::GetImageData()
{
	LowLevelFatalError("Pure virtual not implemented (%s)", "IBFHasUnderlayImage::GetImageData");
	return nullptr;
}

void IBFHasUnderlayImage::SetFocusableOnImageActor(ABFReferenceUnderlayImageActor* /*ImageActor*/)
{
	LowLevelFatalError("Pure virtual not implemented (%s)", "IBFHasUnderlayImage::SetFocusableOnImageActor");
}

ABFReferenceUnderlayImageActor* IBFHasUnderlayImage::SpawnImageUnderlayActor(UBFReferenceUnderlayImageData* ImageData)
{
	TObjectPtr<ABFReferenceUnderlayImageActor>* Member = GetImageUnderlayActorPointer();
	if (Member == nullptr)
	{
		BF_REPORT_ASSERTION_FAILED();
		return nullptr;
	}
	AActor* Owner = _getUObject();
	UWorld* World = Owner != nullptr ? Owner->GetWorld() : nullptr;
	// Null here also means that an actor is already held; the existing one is not returned. A
	// world can only have come from a non-null Owner, so Owner is used below without another
	// check.
	if (*Member != nullptr || World == nullptr)
	{
		return nullptr;
	}
	// The spawn is deferred so that the image data, the placement and the focusable are in place
	// before FinishSpawning completes the actor.
	ABFReferenceUnderlayImageActor* ImageActor =
		World->SpawnActorDeferred<ABFReferenceUnderlayImageActor>(ABFReferenceUnderlayImageActor::StaticClass(), FTransform(), Owner);
	if (ImageActor == nullptr)
	{
		return nullptr;
	}
	ImageActor->UnderlayImageData = ImageData;
	USceneComponent* ImageRoot = ImageActor->GetRootComponent();
	if (ImageRoot != nullptr && Owner->GetRootComponent() != nullptr)
	{
		// Location and rotation are taken from the owner's root, but the image keeps its own world
		// scale, so a scaled owner does not stretch it.
		const FAttachmentTransformRules SnapKeepingWorldScale{
			EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget, EAttachmentRule::KeepWorld};
		ImageRoot->AttachToComponent(Owner->GetRootComponent(), SnapKeepingWorldScale);
	}
	SetFocusableOnImageActor(ImageActor);
	ImageActor->FinishSpawning(FTransform());
	if (ImageRoot != nullptr)
	{
		// The attachment only served to place the image. Once detached with its world transform
		// kept, it no longer follows the owner's root.
		ImageRoot->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
	}
	ImageActor->ShowOnlyWhileFocused();
	*Member = ImageActor;
	// The owner's hidden state is copied once, at spawn; a later change on the owner does not
	// arrive through this line.
	ImageActor->SetActorHiddenInGame(Owner->IsHidden());
	return ImageActor;
}

ABFReferenceUnderlayImageActor* IBFHasUnderlayImage::EnsureImageUnderlayActor()
{
	TObjectPtr<UBFReferenceUnderlayImageData>* ImageData = GetImageData();
	if (ImageData == nullptr)
	{
		BF_REPORT_ASSERTION_FAILED();
		return nullptr;
	}
	// Returns null both when there is no image and when an actor is already held, so the result
	// does not tell whether an actor exists.
	return *ImageData != nullptr ? SpawnImageUnderlayActor(ImageData->Get()) : nullptr;
}

void IBFHasUnderlayImage::HandleImageDataSet(UBFReferenceUnderlayImageData* ImageData)
{
	// A cleared image is announced as a set of none, after its removal took the actor down.
	if (ImageData != nullptr)
	{
		SpawnImageUnderlayActor(ImageData);
	}
}

void IBFHasUnderlayImage::HandleImageDataRemoved()
{
	TObjectPtr<ABFReferenceUnderlayImageActor>* Member = GetImageUnderlayActorPointer();
	if (Member == nullptr)
	{
		BF_REPORT_ASSERTION_FAILED();
		return;
	}
	if (*Member != nullptr)
	{
		DestroyImageUnderlayActor();
	}
}

// Emptying the slot along with the destroy is what lets a later SpawnImageUnderlayActor go
// through.
void IBFHasUnderlayImage::DestroyImageUnderlayActor()
{
	TObjectPtr<ABFReferenceUnderlayImageActor>* Member = GetImageUnderlayActorPointer();
	if (Member == nullptr)
	{
		BF_REPORT_ASSERTION_FAILED();
		return;
	}
	ABFReferenceUnderlayImageActor* ImageActor = Member->Get();
	if (IsValid(ImageActor) && !ImageActor->IsActorBeingDestroyed())
	{
		ImageActor->Destroy();
		*Member = nullptr;
	}
}

IMPLEMENT_CLASS(UBFHasUnderlayImage, "/Script/Brackenfold")
{
}
