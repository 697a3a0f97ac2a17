// The replacement of a key plan's or site's underlay image by the image a page change carries.
#pragma once

#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypesFwd.h"

#include <memory>

class UBFBaseDataObject;
class UBFReferenceUnderlayImageData;

namespace BFUnderlayImageReplacement
{
// With an image: the current one is marked for deletion and the image's data object (the project's
// stub for its id, else a new registered one under Owner) is filled from it and returned. Without
// one: the current one is marked for deletion and null returned. Nothing changes, and Current is
// returned, when Owner lies in no project.
UBFReferenceUnderlayImageData* Replace(const std::shared_ptr<BFSchema::referenceUnderlayImage>& Image, UBFReferenceUnderlayImageData* Current,
	UBFBaseDataObject* Owner);
}
