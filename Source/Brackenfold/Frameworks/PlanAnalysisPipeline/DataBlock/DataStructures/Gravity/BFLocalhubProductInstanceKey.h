// FBFLocalhubProductInstanceKey: a product instance as the page names it, by its id and its
// level's id: in take-down messages and in the page's selection and styles.
#pragma once

#include "Platform/Core/Guid.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubFields.h"

struct FBFLocalhubProductInstanceKey
{
	BF_LOCALHUB_RECORD(FBFLocalhubProductInstanceKey)

	FGuid InstanceId;
	FGuid LevelId;
};
