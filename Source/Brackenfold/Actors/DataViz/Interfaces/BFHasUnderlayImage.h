// IBFHasUnderlayImage: a data actor (level, site) that shows one underlay image through a reference
// underlay image actor it holds. The implementer names where its image actor and its image data are
// kept and gives the image actor its owning keys; the shared steps spawn, ensure and destroy it.
#pragma once

#include "Platform/Object/Interface.h"
#include "Platform/Object/Pointers/ObjectPtr.h"

class AActor;
class ABFReferenceUnderlayImageActor;
class UBFReferenceUnderlayImageData;

class UBFHasUnderlayImage : public UInterface
{
	DECLARE_CLASS(UBFHasUnderlayImage, UInterface)
};

class IBFHasUnderlayImage
{
	DECLARE_INTERFACE(IBFHasUnderlayImage, UBFHasUnderlayImage)

public:
	// The implementing actor.
	AActor* _getUObject() const;

	// Where the implementer keeps its image actor; null only when the implementer is broken.
	virtual TObjectPtr<ABFReferenceUnderlayImageActor>* GetImageUnderlayActorPointer();
	// Where the implementer's current image data is kept; null when it has none to offer.
	virtual TObjectPtr<UBFReferenceUnderlayImageData>* GetImageData();
	virtual void SetFocusableOnImageActor(ABFReferenceUnderlayImageActor* ImageActor);

	// A new image actor for the image, unless the implementer holds one already (then null).
	ABFReferenceUnderlayImageActor* SpawnImageUnderlayActor(UBFReferenceUnderlayImageData* ImageData);
	// Spawns the actor of the implementer's current image when there is an image.
	ABFReferenceUnderlayImageActor* EnsureImageUnderlayActor();
	// Spawns the image's actor unless one is held; none (a cleared image) spawns nothing.
	void HandleImageDataSet(UBFReferenceUnderlayImageData* ImageData);
	void HandleImageDataRemoved();
	void DestroyImageUnderlayActor();
};
