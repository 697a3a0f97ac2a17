#include "Source/Brackenfold/Actors/DataViz/Interfaces/BFHasUnderlayImage.h"

#include "Platform/Core/Misc/AssertionMacros.h"
#include "Platform/Object/Reflection/Registration.h"

AActor* IBFHasUnderlayImage::GetImageUnderlayActorPointer()
{
	LowLevelFatalError("Pure virtual not implemented (%s)", "IBFHasUnderlayImage::GetImageUnderlayActorPointer");
	return nullptr;
}

UObject* IBFHasUnderlayImage::GetImageData()
{
	LowLevelFatalError("Pure virtual not implemented (%s)", "IBFHasUnderlayImage::GetImageData");
	return nullptr;
}

void IBFHasUnderlayImage::SetFocusableOnImageActor(UBFFocusableDataObject* Focusable)
{
	(void)Focusable;
	LowLevelFatalError("Pure virtual not implemented (%s)", "IBFHasUnderlayImage::SetFocusableOnImageActor");
}

IMPLEMENT_CLASS(UBFHasUnderlayImage, "/Script/Brackenfold")
{
}
