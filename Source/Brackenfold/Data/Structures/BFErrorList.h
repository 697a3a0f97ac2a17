// FBFErrorList: the app state's list of pipeline errors under an id of its own, new for every list.
// The errors themselves are kept by the pipeline error list of the analysis, which joins this
// record once it exists.
#pragma once

#include "Platform/Core/Guid.h"
#include "Platform/Object/ObjectMacros.h"

struct FBFErrorList
{
	DECLARE_STRUCT(FBFErrorList)

	FGuid Id = FGuid::NewGuid();
};
