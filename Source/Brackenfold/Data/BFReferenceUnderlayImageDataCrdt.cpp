// The underlay image read from the shared document.
#include "Source/Brackenfold/Data/BFReferenceUnderlayImageData.h"

#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

// A null image leaves every field as it was. Of the asset reference just the target GUID is kept,
// the key under which GatherVectorPoints looks up the vectors.
void UBFReferenceUnderlayImageData::UpdateFromCrdt(const std::shared_ptr<BFSchema::referenceUnderlayImage>& Image)
{
	if (Image == nullptr)
	{
		return;
	}
	Height = static_cast<uint32>(Image->Height);
	Width = static_cast<uint32>(Image->Width);
	PixelsPerMeter = Image->PixelsPerMeter;
	RotationAngle = Image->RotationAngle;
	Origin = Image->Origin;
	ScaleReferenceLineStart = Image->ScaleReferenceLineStart;
	ScaleReferenceLineEnd = Image->ScaleReferenceLineEnd;
	ImageAsssetId = Image->Asset.Target;
}

// Forwards to UpdateFromCrdt, so a null image leaves the initial values standing.
void UBFReferenceUnderlayImageData::InitFromCrdt(const std::shared_ptr<BFSchema::referenceUnderlayImage>& Image)
{
	UpdateFromCrdt(Image);
}
