/*
 * Swaps an underlay image for the one a page change carries, retiring the old data object before
 * finding or creating the new one. The caller must store the returned pointer, since the one it
 * passed in may be marked for deletion.
 */
#include "Source/Brackenfold/Data/BFUnderlayImageReplacement.h"

#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFReferenceUnderlayImageData.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"

namespace BFUnderlayImageReplacement
{
UBFReferenceUnderlayImageData* Replace(const std::shared_ptr<BFSchema::referenceUnderlayImage>& Image, UBFReferenceUnderlayImageData* Current,
	UBFBaseDataObject* Owner)
{
	UBFProjectData* Project = Owner != nullptr ? Owner->GetProjectData(false) : nullptr;
	if (Project == nullptr)
	{
		BF_REPORT_ASSERTION_FAILED();
		// Returning Current lets a caller assign the result without losing its image.
		return Current;
	}
	if (Image == nullptr && Current == nullptr)
	{
		return nullptr;
	}
	// The old image leaves the registry before a new one may take its id.
	if (Current != nullptr)
	{
		Current->MarkForDeletion();
	}
	if (Image == nullptr)
	{
		return nullptr;
	}
	UBFReferenceUnderlayImageData* Replacement = Project->FindStubOrCreateUnderlayImage(Image, Owner);
	Replacement->UpdateFromCrdt(Image);
	return Replacement;
}
}
