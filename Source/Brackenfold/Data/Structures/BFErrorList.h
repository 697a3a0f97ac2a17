// FBFErrorList: the app state's list of pipeline errors, the errors of every source and kind, under
// an id of its own, new for every list.
#pragma once

#include "Platform/Core/Guid.h"
#include "Platform/Object/ObjectMacros.h"
#include "Source/Brackenfold/Utils/ProcessingPipeline/BFPipelineErrorList.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypesFwd.h"

#include <memory>

struct FBFErrorList : public FBFPipelineErrorList
{
	DECLARE_STRUCT(FBFErrorList)

	// The list's schema object: keyed messages with ImprovedErrors, legacy entries without; the
	// errors group by group in the list's order.
	static std::shared_ptr<BFSchema::errorList> WriteCrdtObject(const FBFErrorList& List, const FGuid& ListId);

	FGuid Id = FGuid::NewGuid();
};
