// IBFHasUnderlayImage: the data actors (level, site) that show an underlay image. Every operation is
// supplied by the implementing actor.
#pragma once

#include "Platform/Object/Interface.h"

class AActor;
class UBFFocusableDataObject;
class UObject;

class UBFHasUnderlayImage : public UInterface
{
	DECLARE_CLASS(UBFHasUnderlayImage, UInterface)
};

class IBFHasUnderlayImage
{
	DECLARE_INTERFACE(IBFHasUnderlayImage, UBFHasUnderlayImage)

public:
	virtual AActor* GetImageUnderlayActorPointer();
	virtual UObject* GetImageData();
	virtual void SetFocusableOnImageActor(UBFFocusableDataObject* Focusable);
};
